# `cmake --install` lays out a tree that runs as the build tree does:
#   bin/                                   tolvane, tolvane-cli and the converter upvane
#   share/tolvane/                         the program files staged in the build's share/tolvane
#   share/applications/tolvane.desktop     the desktop entry
#   share/icons/hicolor/scalable/apps/     the icon
#   share/metainfo/                        the AppStream metadata
# The programs find share/tolvane from their own folder (<bin>/../share/tolvane).

install(TARGETS tolvane-cli RUNTIME DESTINATION bin)
if(TOLVANE_WITH_WINDOWS)
  # Tolvane starts the converter from its own folder, so upvane sits beside it.
  install(TARGETS tolvane upvane RUNTIME DESTINATION bin)
endif()

# Everything the build staged for the programs (practice league templates, help, user guide,
# readme); build the project before installing.
install(DIRECTORY ${TOLVANE_SHARE_DIR}/ DESTINATION share/tolvane)

install(FILES ${PROJECT_SOURCE_DIR}/data/desktop/tolvane.desktop DESTINATION share/applications)
install(FILES ${PROJECT_SOURCE_DIR}/data/desktop/tolvane.svg
        DESTINATION share/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_SOURCE_DIR}/data/desktop/org.tolvane.Tolvane.metainfo.xml
        DESTINATION share/metainfo)
