# The installed layout, under the prefix (the README lists it too):
#   bin/kelvara, bin/kelvara-almanach                 the programs
#   share/kelvara/                                    Kelvara.dat, help and caption files
#   share/kelvara/hilfe/, share/kelvara/hilfe/en/     the help pages, German and English
#   share/kelvara/uebersetzungen/kelvara_en.qm        the programs' English texts (cmake/Uebersetzungen.cmake)
#   share/applications/io.github.kelvara.Kelvara.desktop     the desktop menu entry
#   share/metainfo/io.github.kelvara.Kelvara.metainfo.xml    the software centre's entry
#   share/icons/hicolor/scalable/apps/kelvara.svg     the program's icon
#   share/man/man1/kelvara.1.gz, kelvara-almanach.1.gz the man pages, English
#   share/man/de/man1/kelvara.1.gz, ...               the same in German
#   share/doc/kelvara/copyright, changelog.gz         licences and history, as Debian keeps them
# app/Programmordner.cpp finds share/kelvara from the binary's folder, so the
# layout must keep bin/ and share/kelvara/ in the same relation.
install(TARGETS kelvara-almanach RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The shipped data: whatever of these kinds lies in data/, and the help
# folder when there is one, with the English pages in its folder en/.
# The user's own Kelvara.ini is never shipped.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/
  DESTINATION ${CMAKE_INSTALL_DATADIR}/kelvara
  FILES_MATCHING
    PATTERN "*.dat"
    PATTERN "*.txt"
    PATTERN "*.html")
if(EXISTS ${PROJECT_SOURCE_DIR}/data/hilfe)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/hilfe DESTINATION ${CMAKE_INSTALL_DATADIR}/kelvara)
endif()

# Man pages and the changelog compressed as Debian wants them: gzip -9n, no
# name or time stamp inside, so a rebuild gives the same bytes.
function(kelvara_gzip quelle ziel)
  add_custom_command(OUTPUT ${ziel}
    COMMAND sh -c "gzip -9n -c \"$1\" > \"$2\"" gzip ${quelle} ${ziel}
    DEPENDS ${quelle} VERBATIM)
endfunction()
# The English pages (man/en/) are the default in man1/, the German ones
# (man/) go to de/man1/, where man finds them under a German locale.
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/man/en ${PROJECT_BINARY_DIR}/man/de ${PROJECT_BINARY_DIR}/paket)
set(KELVARA_DATEN ${CMAKE_INSTALL_FULL_DATADIR}/kelvara)
set(KELVARA_MANSEITEN)
foreach(seite kelvara kelvara-almanach)
  foreach(sprache en de)
    if(sprache STREQUAL "en")
      set(quelle ${PROJECT_SOURCE_DIR}/man/en/${seite}.1)
    else()
      set(quelle ${PROJECT_SOURCE_DIR}/man/${seite}.1)
    endif()
    configure_file(${quelle} ${PROJECT_BINARY_DIR}/man/${sprache}/${seite}.1 @ONLY)
    kelvara_gzip(${PROJECT_BINARY_DIR}/man/${sprache}/${seite}.1 ${PROJECT_BINARY_DIR}/man/${sprache}/${seite}.1.gz)
    list(APPEND KELVARA_MANSEITEN ${PROJECT_BINARY_DIR}/man/${sprache}/${seite}.1.gz)
  endforeach()
endforeach()
kelvara_gzip(${PROJECT_SOURCE_DIR}/paket/changelog ${PROJECT_BINARY_DIR}/paket/changelog.gz)
add_custom_target(kelvara_doku ALL DEPENDS ${KELVARA_MANSEITEN} ${PROJECT_BINARY_DIR}/paket/changelog.gz)
function(kelvara_manseite seite)
  install(FILES ${PROJECT_BINARY_DIR}/man/en/${seite}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${PROJECT_BINARY_DIR}/man/de/${seite}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/de/man1)
endfunction()
kelvara_manseite(kelvara-almanach)
install(FILES ${PROJECT_SOURCE_DIR}/paket/copyright ${PROJECT_BINARY_DIR}/paket/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/kelvara)

if(KELVARA_GUI)
  install(TARGETS kelvara RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  kelvara_manseite(kelvara)
  install(FILES ${PROJECT_SOURCE_DIR}/assets/io.github.kelvara.Kelvara.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  configure_file(${PROJECT_SOURCE_DIR}/assets/io.github.kelvara.Kelvara.metainfo.xml
    ${PROJECT_BINARY_DIR}/paket/io.github.kelvara.Kelvara.metainfo.xml @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/paket/io.github.kelvara.Kelvara.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${PROJECT_SOURCE_DIR}/assets/kelvara.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endif()
