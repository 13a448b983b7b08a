#!/usr/bin/env bash
# Builds the Debian package with cpack from a built tree and checks what it holds: the three
# programs under /usr/bin, the program files, the desktop entry, the icon and the AppStream
# metadata, and the packages it depends on (Qt's libraries found by dpkg-shlibdeps, the font).
# It does not install the package. Without dpkg-deb or dpkg-shlibdeps it says so and exits with
# 77, which CTest reports as skipped.
# usage: check-deb.sh CPACK BUILD_DIR
set -u
cpack=$1
build=$2
# cpack's DEB generator also needs `file` to find the programs whose libraries it lists.
for tool in dpkg-deb dpkg-shlibdeps file; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIPPED: $tool is not installed (it comes with Debian's dpkg, dpkg-dev and file)"
        exit 77
    fi
done
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failed=0
fail() {
    echo "FAIL: $*"
    failed=1
}

if ! "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$tmp" >"$tmp/cpack.log" 2>&1; then
    cat "$tmp/cpack.log"
    echo "FAIL: cpack -G DEB failed"
    exit 1
fi
deb=$(ls "$tmp"/tolvane_*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || { echo "FAIL: no tolvane_*.deb made"; ls "$tmp"; exit 1; }

dpkg-deb -c "$deb" | awk '{print $6}' >"$tmp/files"
for f in ./usr/bin/tolvane ./usr/bin/tolvane-cli ./usr/bin/upvane \
    ./usr/share/applications/tolvane.desktop \
    ./usr/share/icons/hicolor/scalable/apps/tolvane.svg \
    ./usr/share/metainfo/org.tolvane.Tolvane.metainfo.xml \
    ./usr/share/tolvane/CONSTANT.Tvx ./usr/share/tolvane/help/topics.txt; do
    grep -qxF "$f" "$tmp/files" || fail "the package lacks $f"
done
if grep -q '^\./usr/local\|^\./home\|^\./tmp' "$tmp/files"; then
    fail "the package holds files outside /usr"
fi

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for d in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 fonts-liberation; do
    echo "$depends" | grep -q "$d" || fail "the package does not depend on $d"
done
[ "$(dpkg-deb -f "$deb" Package)" = tolvane ] || fail "the package is not named tolvane"
[ "$(dpkg-deb -f "$deb" Architecture)" = "$(dpkg --print-architecture)" ] ||
    fail "the package is not for $(dpkg --print-architecture)"

# The packaged tolvane-cli runs from its place in the tree, as it will once installed.
mkdir -p "$tmp/root"
dpkg-deb -x "$deb" "$tmp/root"
if ! "$tmp/root/usr/bin/tolvane-cli" practice "$tmp/Practice" >"$tmp/practice.log" 2>&1; then
    cat "$tmp/practice.log"
    fail "the packaged tolvane-cli practice failed"
fi

[ $failed = 0 ] && echo "package ok: $(basename "$deb")"
exit $failed
