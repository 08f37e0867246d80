# The program's own texts in English. German is the source language, written
# in the code; data/uebersetzungen/kelvara_en.ts holds the English texts and
# is kept up to date with
#   cmake --build build --target kelvara_uebersetzungen_erneuern
# (lupdate over the sources; then translate what it marks unfinished). The
# test Uebersetzung fails while an entry is missing or unfinished.
# lrelease turns the .ts into build/uebersetzungen/kelvara_en.qm, where a
# program in the build folder finds it; installed it lies in
# share/kelvara/uebersetzungen/.
set(KELVARA_TS ${PROJECT_SOURCE_DIR}/data/uebersetzungen/kelvara_en.ts)
set_source_files_properties(${KELVARA_TS} PROPERTIES OUTPUT_LOCATION ${PROJECT_BINARY_DIR}/uebersetzungen)
add_custom_target(kelvara_uebersetzungen ALL)
qt_add_lrelease(kelvara_uebersetzungen TS_FILES ${KELVARA_TS} QM_FILES_OUTPUT_VARIABLE KELVARA_QM)
add_dependencies(kelvara kelvara_uebersetzungen)
add_dependencies(kelvara-almanach kelvara_uebersetzungen)
install(FILES ${KELVARA_QM} DESTINATION ${CMAKE_INSTALL_DATADIR}/kelvara/uebersetzungen)

# The almanac reads the same file through Qt Core's translator; its core
# stays Qt-free.
target_link_libraries(kelvara-almanach PRIVATE Qt6::Core)
target_compile_definitions(kelvara-almanach PRIVATE KELVARA_UEBERSETZUNG)

# lupdate over every source folder, the core's Uebersetzt(...) included.
set(KELVARA_LUPDATE_AUFRUF
  ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/uebersetzung.py
  --lupdate $<TARGET_FILE:Qt6::lupdate> --quelle ${PROJECT_SOURCE_DIR} --ts ${KELVARA_TS})
add_custom_target(kelvara_uebersetzungen_erneuern
  COMMAND ${KELVARA_LUPDATE_AUFRUF} --erneuern
  COMMENT "lupdate: ${KELVARA_TS}" VERBATIM)
if(BUILD_TESTING)
  add_test(NAME Uebersetzung COMMAND ${KELVARA_LUPDATE_AUFRUF})
endif()
