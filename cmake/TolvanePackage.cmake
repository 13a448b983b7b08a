# `cpack -G DEB` (run in the build folder after a whole build) makes a Debian package of the
# installed tree under /usr: tolvane, tolvane-cli and upvane, the program files, the desktop
# entry, the icon and the AppStream metadata. The shared libraries it needs (Qt and the C++
# runtime) are found by dpkg-shlibdeps; the reports' font is named by hand.

set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "tolvane")
set(CPACK_PACKAGE_VENDOR "Tolvane")
set(CPACK_PACKAGE_CONTACT "Tolvane maintainers <maintainers@tolvane.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "bowling league secretary: scores, standings and reports")
set(CPACK_PACKAGE_DESCRIPTION
    "Tolvane keeps a ten-pin bowling league: the week's games, averages, handicaps, points,\n"
    "the standing sheet and the other printouts. tolvane-cli works without a window and\n"
    "publishes the league's web pages; upvane converts league folders of older editions.")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "misc")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.tolvane.org")
set(CPACK_STRIP_FILES ON)
include(CPack)
