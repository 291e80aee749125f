# Brings the text catalogues in translations/ up to date with the sources:
#   tuckery.ts     every text a player meets, from tr() in src/ and the shipped data files;
#   tuckery_en.ts  the English forms of the texts that show a count (%n): new ones filled in
#                  by english_forms.py, any of them open to rewording by hand;
#   tuckery_*.ts   each language, its new texts still to translate.
# Lines are not recorded, so the files change only when a text does.
#   cmake -DROOT=<project> -DWORK=<scratch> -DLUPDATE=<lupdate> -DPYTHON=<python3> [-DCHECK=ON] -P update_catalogue.cmake
# With CHECK the catalogues are updated in WORK instead and compared with translations/: the
# check fails when updating them would change them.

foreach(input ROOT WORK LUPDATE PYTHON)
  if(NOT ${input})
    message(FATAL_ERROR "update_catalogue.cmake needs -D${input}=...")
  endif()
endforeach()

set(catalogues tuckery.ts tuckery_en.ts)
set(into ${ROOT}/translations)
file(MAKE_DIRECTORY ${WORK})
if(CHECK)
  set(into ${WORK})
  foreach(catalogue IN LISTS catalogues)
    file(COPY_FILE ${ROOT}/translations/${catalogue} ${WORK}/${catalogue})
  endforeach()
endif()

execute_process(COMMAND ${PYTHON} ${ROOT}/tools/translations/data_texts.py ${ROOT} ${WORK}/data_texts.cpp
                COMMAND_ERROR_IS_FATAL ANY)
file(GLOB_RECURSE sources ${ROOT}/src/*.cpp ${ROOT}/src/*.h)
list(JOIN sources "\n" listed)
file(WRITE ${WORK}/sources.txt "-I${ROOT}/src\n${listed}\n${WORK}/data_texts.cpp\n")

set(common -silent -locations none -source-language en "@${WORK}/sources.txt")
execute_process(COMMAND ${LUPDATE} ${common} -no-obsolete -ts ${into}/tuckery.ts COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${LUPDATE} ${common} -no-obsolete -pluralonly -target-language en -ts ${into}/tuckery_en.ts
                COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${PYTHON} ${ROOT}/tools/translations/english_forms.py ${into}/tuckery_en.ts
                COMMAND_ERROR_IS_FATAL ANY)
if(CHECK)
  foreach(catalogue IN LISTS catalogues)
    file(READ ${ROOT}/translations/${catalogue} committed)
    file(READ ${WORK}/${catalogue} current)
    if(NOT committed STREQUAL current)
      message(FATAL_ERROR "translations/${catalogue} is out of date with the sources: "
                          "run cmake --build build --target update_translations")
    endif()
  endforeach()
else()
  # A language keeps a text the sources dropped (lupdate marks it so), with its translation at
  # hand should the text come back.
  file(GLOB languages ${into}/tuckery_*.ts)
  list(REMOVE_ITEM languages ${into}/tuckery_en.ts)
  if(languages)
    execute_process(COMMAND ${LUPDATE} ${common} -ts ${languages} COMMAND_ERROR_IS_FATAL ANY)
  endif()
endif()
