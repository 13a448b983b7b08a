#!/usr/bin/env bash
# Checks every C++ file of the repository against .clang-format; lists the files that differ.
set -u
cd "$(dirname "$0")/.."
format=$(command -v clang-format-14 || command -v clang-format)
files=$(git ls-files --cached --others --exclude-standard '*.cpp' '*.h' 2>/dev/null || find src tests bench -name '*.cpp' -o -name '*.h')
if ! "$format" --dry-run --Werror $files; then
    echo "Formatting differs from .clang-format; run: $format -i <files>"
    exit 1
fi
echo "format ok"
