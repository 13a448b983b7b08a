#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks that the tree runs on its own:
# the programs in bin/, the program files in share/tolvane exactly as the build staged them, the
# desktop entry and icon, and the installed tolvane-cli making and checking a practice league.
# usage: check-install.sh CMAKE BUILD_DIR WITH_WINDOWS(ON|OFF)
set -u
cmake=$1
build=$2
windows=$3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
prefix=$tmp/prefix
failed=0
fail() {
    echo "FAIL: $*"
    failed=1
}

if ! "$cmake" --install "$build" --prefix "$prefix" >"$tmp/install.log" 2>&1; then
    cat "$tmp/install.log"
    fail "cmake --install failed"
    exit 1
fi

programs=(tolvane-cli)
[ "$windows" = ON ] && programs+=(tolvane upvane)
for p in "${programs[@]}"; do
    [ -x "$prefix/bin/$p" ] || fail "bin/$p is missing or not executable"
done

diff -r "$build/share/tolvane" "$prefix/share/tolvane" >"$tmp/share.diff" ||
    fail "share/tolvane differs from the build's staged program files: $(head -5 "$tmp/share.diff")"
for f in CONSTANT.Tvx 00Start.Tvx help/topics.txt help/contents.html; do
    [ -s "$prefix/share/tolvane/$f" ] || fail "share/tolvane/$f is missing"
done

desktop=$prefix/share/applications/tolvane.desktop
if [ -f "$desktop" ]; then
    for line in '[Desktop Entry]' 'Type=Application' 'Name=Tolvane' 'Icon=tolvane'; do
        grep -qxF "$line" "$desktop" || fail "the desktop entry lacks \"$line\""
    done
    exec_line=$(grep '^Exec=' "$desktop" | head -1)
    exec_program=${exec_line#Exec=}
    exec_program=${exec_program%% *}
    [ "$exec_program" = tolvane ] || fail "the desktop entry starts \"$exec_program\", not tolvane"
else
    fail "share/applications/tolvane.desktop is missing"
fi
icon=$prefix/share/icons/hicolor/scalable/apps/tolvane.svg
grep -q '<svg' "$icon" 2>/dev/null || fail "the icon $icon is missing or not an SVG picture"

# The installed command line program finds its program files beside itself.
programs_dir=$tmp/programs
mkdir -p "$programs_dir"
if "$prefix/bin/tolvane-cli" practice "$programs_dir" >"$tmp/practice.log" 2>&1; then
    league="$programs_dir/Practice League"
    compgen -G "$league/*.Tvl" >/dev/null || fail "the practice league has no week file"
    "$prefix/bin/tolvane-cli" check "$league" >"$tmp/check.log" 2>&1 ||
        fail "tolvane-cli check of the practice league: $(cat "$tmp/check.log")"
else
    fail "tolvane-cli practice: $(cat "$tmp/practice.log")"
fi

[ $failed -eq 0 ] && echo "install tree ok"
exit $failed
