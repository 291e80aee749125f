# The game in other languages. translations/tuckery.ts lists every text a player meets, for
# translators; it is brought up to date by hand after a text changes, with
#   cmake --build build --target update_translations
# and a test fails while it is out of date. Each translations/tuckery_<language>.ts is compiled
# and embedded in tuckery_ui under ":/i18n/" (tuckery_en.ts holds the English forms of texts with
# a count), beside the pseudo-language that tools/translations/pseudo.py makes from the catalogue.

# The catalogue tool's command up to its -DWORK= and -P, shared with the test that checks it.
set(TUCKERY_CATALOGUE_TOOL ${PROJECT_SOURCE_DIR}/tools/translations/update_catalogue.cmake CACHE INTERNAL "")
set(TUCKERY_CATALOGUE_COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -DLUPDATE=$<TARGET_FILE:Qt6::lupdate>
    -DPYTHON=${TUCKERY_PYTHON} CACHE INTERNAL "")
add_custom_target(update_translations
  COMMAND ${TUCKERY_CATALOGUE_COMMAND} -DWORK=${CMAKE_CURRENT_BINARY_DIR}/lupdate -P ${TUCKERY_CATALOGUE_TOOL}
  COMMENT "Updating translations/tuckery.ts and tuckery_en.ts from the sources"
  VERBATIM)

set(i18n_dir ${CMAKE_CURRENT_BINARY_DIR}/i18n)
file(GLOB languages CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/translations/tuckery_*.ts)
set_source_files_properties(${languages} PROPERTIES OUTPUT_LOCATION ${i18n_dir})
qt_add_lrelease(tuckery_ui TS_FILES ${languages} QM_FILES_OUTPUT_VARIABLE compiled OPTIONS -silent)

set(catalogue ${PROJECT_SOURCE_DIR}/translations/tuckery.ts)
set(pseudo_tool ${PROJECT_SOURCE_DIR}/tools/translations/pseudo.py)
add_custom_command(OUTPUT ${i18n_dir}/tuckery_pseudo.qm
  COMMAND ${TUCKERY_PYTHON} ${pseudo_tool} ${catalogue} ${i18n_dir}/tuckery_pseudo.ts
  COMMAND Qt6::lrelease -silent ${i18n_dir}/tuckery_pseudo.ts -qm ${i18n_dir}/tuckery_pseudo.qm
  DEPENDS ${catalogue} ${pseudo_tool}
  COMMENT "The pseudo-language from translations/tuckery.ts"
  VERBATIM)
list(APPEND compiled ${i18n_dir}/tuckery_pseudo.qm)

qt_add_resources(tuckery_ui translations PREFIX /i18n BASE ${i18n_dir} FILES ${compiled})
