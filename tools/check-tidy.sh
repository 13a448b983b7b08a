#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over the C++ files this branch changed (since it
# left main, or, on main itself, since the last commit, and the files not yet committed); with
# --all, over every source of the build (about ten minutes on two cores, too long for each ./test).
# A changed header is checked through the source of the same name beside it. Needs a configured
# build tree for its compile_commands.json.
# usage: tools/check-tidy.sh [--all] [BUILD_DIR]
set -u
cd "$(dirname "$0")/.."
all=0
if [ "${1:-}" = --all ]; then
    all=1
    shift
fi
build=${1:-build}
tidy=$(command -v clang-tidy-14 || command -v clang-tidy)
if [ ! -f "$build/compile_commands.json" ]; then
    echo "No $build/compile_commands.json: configure the build first."
    exit 1
fi

# The sources the build compiles, relative to the repository.
compiled=$(python3 -c '
import json, os, sys
root = os.getcwd() + "/"
for entry in json.load(open(sys.argv[1])):
    path = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
    if path.startswith(root) and not path.startswith(root + sys.argv[2] + "/"):
        print(path[len(root):])
' "$build/compile_commands.json" "$build" | sort -u)

if [ $all = 1 ]; then
    files=$compiled
else
    if [ "$(git rev-parse --abbrev-ref HEAD 2>/dev/null)" = main ]; then
        base=$(git rev-parse -q --verify HEAD~1 || git rev-parse HEAD)
    else
        base=$(git merge-base HEAD main 2>/dev/null || git rev-parse HEAD)
    fi
    changed=$({
        git diff --name-only "$base" -- '*.cpp' '*.h'
        git ls-files --others --exclude-standard -- '*.cpp' '*.h'
    } | sed 's/\.h$/.cpp/' | sort -u)
    files=$(comm -12 <(echo "$changed") <(echo "$compiled"))
fi
if [ -z "$files" ]; then
    echo "tidy ok (no changed source)"
    exit 0
fi
count=$(echo "$files" | wc -l)
# shellcheck disable=SC2086
if ! echo "$files" | xargs -P "$(nproc)" -n 4 "$tidy" -p "$build" --quiet >"$build/tidy.log" 2>&1; then
    grep -E 'warning:|error:' "$build/tidy.log" | sort -u
    echo "clang-tidy found faults in the files above (.clang-tidy); full log: $build/tidy.log"
    exit 1
fi
echo "tidy ok ($count files)"
