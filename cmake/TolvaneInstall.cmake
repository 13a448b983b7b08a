# `cmake --install` lays out a tree that runs as the build tree does (GNU install directories):
#   bin/                                   tolvane, tolvane-cli and the converter upvane
#   share/tolvane/                         the program files staged in the build's share/tolvane
#   share/applications/tolvane.desktop     the desktop entry
#   share/icons/hicolor/scalable/apps/     the icon
#   share/metainfo/                        the AppStream metadata
# The programs find their files from their own folder (<bin>/../share/tolvane), so the data
# directory must stay beside the program directory.
include(GNUInstallDirs)

file(RELATIVE_PATH tolvane_share_from_bin "/prefix/${CMAKE_INSTALL_BINDIR}"
     "/prefix/${CMAKE_INSTALL_DATADIR}/tolvane")
if(IS_ABSOLUTE "${CMAKE_INSTALL_BINDIR}" OR IS_ABSOLUTE "${CMAKE_INSTALL_DATADIR}"
   OR NOT tolvane_share_from_bin STREQUAL "../share/tolvane")
  message(FATAL_ERROR "Tolvane's programs read their files from <bin>/../share/tolvane; "
                      "CMAKE_INSTALL_BINDIR (${CMAKE_INSTALL_BINDIR}) and CMAKE_INSTALL_DATADIR "
                      "(${CMAKE_INSTALL_DATADIR}) must keep that layout under the prefix.")
endif()

install(TARGETS tolvane-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TOLVANE_WITH_WINDOWS)
  # Tolvane starts the converter from its own folder, so upvane sits beside it.
  install(TARGETS tolvane upvane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

# Everything the build staged for the programs (practice league templates, help, user guide,
# readme); build the project before installing.
install(DIRECTORY ${TOLVANE_SHARE_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/tolvane)

install(FILES ${PROJECT_SOURCE_DIR}/data/desktop/tolvane.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/data/desktop/tolvane.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_SOURCE_DIR}/data/desktop/org.tolvane.Tolvane.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
