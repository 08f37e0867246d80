# The installed layout, under the prefix (the README lists it too):
#   bin/kelvara, bin/kelvara-almanach                 the programs
#   share/kelvara/                                    Kelvara.dat, help and caption files
#   share/applications/kelvara.desktop                the desktop menu entry
#   share/icons/hicolor/scalable/apps/kelvara.svg     the program's icon
# app/Programmordner.cpp finds share/kelvara from the binary's folder, so the
# layout must keep bin/ and share/kelvara/ in the same relation.
install(TARGETS kelvara-almanach RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The shipped data: whatever of these kinds lies in data/, and the help
# folder when there is one. The user's own Kelvara.ini is never shipped.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/
  DESTINATION ${CMAKE_INSTALL_DATADIR}/kelvara
  FILES_MATCHING
    PATTERN "*.dat"
    PATTERN "*.txt"
    PATTERN "*.html")
if(EXISTS ${PROJECT_SOURCE_DIR}/data/hilfe)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/hilfe DESTINATION ${CMAKE_INSTALL_DATADIR}/kelvara)
endif()

if(KELVARA_GUI)
  install(TARGETS kelvara RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${PROJECT_SOURCE_DIR}/assets/kelvara.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${PROJECT_SOURCE_DIR}/assets/kelvara.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endif()
