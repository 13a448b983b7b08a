#!/usr/bin/env bash
# The layer check itself: on a scratch copy of the sources it passes, fails on each planted
# include that the table of tools/layers.txt does not allow (naming the file and the rule), and
# passes again once the plant is gone. A table whose line names a folder not yet defined is
# refused, and the table in docs/ARCHITECTURE.md is the one the checker prints.
#
#   CheckLayersTest.sh REPOSITORY
set -u
repo=$1
checker="$repo/tools/check-layers.sh"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp -r "$repo/src" "$scratch/src"
failures=0

fail() {
    echo "FAILED: $*"
    failures=$((failures + 1))
}

out=$("$checker" "$scratch/src" 2>&1) || fail "the untouched copy does not pass: $out"

# file | line planted at its end | what the checker must say ("" for an include it allows)
cases=(
    'session/Session.h|#include "shell/Shell.h"|src/session/Session.h:'
    'session/Session.h|#include "shell/Shell.h"|session/ may not include shell/'
    'print/ReportText.h|#include "reports/StandingSheet.h"|print/ may not include reports/'
    'store/Numbers.h|#include "session/Session.h"|store/ may include only store/ headers'
    'scoring/Posting.cpp|#include "scoring/windows/InputWeek.h"|Qt-free code may not include a window header'
    'setup/Schedule.cpp|#include "reports/StandingSheet.h"|setup/ may not include reports/'
    'shell/Shell.cpp|#include "files/FileCommands.h"|shell/ may not include files/'
    'converter/Conversion.cpp|#include "session/Prompter.h"|converter/ may not include session/'
    'cli/main.cpp|#include "shell/windows/frmTolvane.h"|Qt-free code may not include a window header'
    'scoring/windows/InputWeek.cpp|#include "rosters/windows/frmNewSub.h"|scoring/windows/ may not include rosters/windows/'
    'scoring/windows/InputWeek.cpp|#include "rosters/RosterOps.h"|scoring/windows/ may not include rosters/'
    'session/windows/Codec.h|#include "scoring/windows/PairSheetModel.h"|session/windows/ may not include scoring/windows/'
    'rosters/windows/frmGetTeam.cpp|#include "shell/windows/frmTolvane.h"|rosters/windows/ may not include shell/windows/'
    'converter/windows/frmConvert.cpp|#include "session/windows/Codec.h"|converter/windows/ may not include session/windows/'
    'scoring/Posting.cpp|#  include   "league/NewLeague.h"|scoring/ may not include league/'
    'stats/Season.cpp|#include "awards/Trophies.h"|stats/ may not include awards/'
    'mystery/Thing.cpp|#include "store/Numbers.h"|src/mystery has no line in tools/layers.txt'
    'rosters/RosterOps.cpp|#include "support/LeagueBuilder.h"|rosters/ may not include support/'
    'rosters/RosterOps.cpp|#include "reports/StandingSheet.h"|'
    'shell/windows/frmTolvane.cpp|#include "files/windows/frmBackup.h"|'
    'files/FileCommands.cpp|#include "shell/Shell.h"|'
    'stats/Season.cpp|#include "rosters/RosterOps.h"|'
)
for c in "${cases[@]}"; do
    IFS='|' read -r file line expected <<<"$c"
    target="$scratch/src/$file"
    existed=0
    if [ -e "$target" ]; then
        existed=1
        cp "$target" "$scratch/saved"
    else
        mkdir -p "$(dirname "$target")"
    fi
    printf '%s\n' "$line" >>"$target"
    out=$("$checker" "$scratch/src" 2>&1)
    status=$?
    if [ -z "$expected" ]; then
        [ $status -eq 0 ] || fail "$line in $file is refused: $out"
    elif [ $status -eq 0 ]; then
        fail "$line in $file passes"
    elif ! grep -qF -- "$expected" <<<"$out"; then
        fail "$line in $file: expected \"$expected\", got: $out"
    fi
    if [ $existed -eq 1 ]; then
        cp "$scratch/saved" "$target"
    else
        rm -f "$target"
        rmdir -p --ignore-fail-on-non-empty "$(dirname "$target")"
    fi
done

out=$("$checker" "$scratch/src" 2>&1) || fail "the copy does not pass once the plants are gone: $out"

# A table line may name only folders defined above it: that is what keeps the folders free of
# cycles.
mkdir -p "$scratch/tools"
cp "$checker" "$scratch/tools/"
sed 's/^store:.*/store: files/' "$repo/tools/layers.txt" >"$scratch/tools/layers.txt"
if out=$("$scratch/tools/check-layers.sh" "$scratch/src" 2>&1); then
    fail "a table where store names files is accepted"
elif ! grep -qF "store names files, which has no line above it" <<<"$out"; then
    fail "the table error is not named: $out"
fi

# The dependency table of docs/ARCHITECTURE.md is the checker's own.
doc=$(sed -n '/<!-- layers table: tools\/check-layers.sh --list -->/,/<!-- end of layers table -->/p' \
          "$repo/docs/ARCHITECTURE.md" | sed '1d;$d')
[ "$doc" = "$("$checker" --list)" ] ||
    fail "docs/ARCHITECTURE.md's dependency table differs from tools/check-layers.sh --list"

if [ $failures -ne 0 ]; then
    echo "$failures check(s) of the layer checker failed"
    exit 1
fi
echo "layer checker ok"
