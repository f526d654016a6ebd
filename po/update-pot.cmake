# SPDX-License-Identifier: GPL-3.0-or-later

# make pot: po/vardimo.pot from every Tr() and TrN() outside gui/, then merged
# into each <lang>.po (new texts empty, changed ones fuzzy, until translated).
# Locations name the file only and entries are sorted, so that texts added on
# two branches merge without conflicts of line numbers.
file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}
  ${SOURCE_DIR}/base/*.cpp ${SOURCE_DIR}/base/*.h
  ${SOURCE_DIR}/evaluator/*.cpp ${SOURCE_DIR}/evaluator/*.h
  ${SOURCE_DIR}/catalogue/*.cpp ${SOURCE_DIR}/catalogue/*.h
  ${SOURCE_DIR}/coordinates/*.cpp ${SOURCE_DIR}/coordinates/*.h
  ${SOURCE_DIR}/currency/*.cpp ${SOURCE_DIR}/currency/*.h
  ${SOURCE_DIR}/sheet/*.cpp ${SOURCE_DIR}/sheet/*.h
  ${SOURCE_DIR}/models/*.cpp ${SOURCE_DIR}/models/*.h
  ${SOURCE_DIR}/tools/cli/*.cpp ${SOURCE_DIR}/tools/cli/*.h)
list(SORT sources)
# POT names another output (the test that the committed one is current);
# LANGUAGES empty merges nothing.
if(NOT POT)
  set(POT ${SOURCE_DIR}/po/vardimo.pot)
endif()
set(pot ${POT})
execute_process(
  COMMAND ${XGETTEXT} --language=C++ --qt --from-code=UTF-8 --keyword=
          --keyword=Tr --keyword=TrN:1,2 --keyword=TrNoop --add-comments=TRANSLATORS:
          --add-location=file --sort-output --no-wrap --package-name=vardimo
          --msgid-bugs-address=https://github.com/vardimo/vardimo/issues
          --output=${pot} ${sources}
  WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "xgettext failed")
endif()
# The creation date would change the file at every run.
file(READ ${pot} text)
string(REGEX REPLACE "\"POT-Creation-Date: [^\"]*\\\\n\"\n" "" text "${text}")
file(WRITE ${pot} "${text}")
foreach(lang IN LISTS LANGUAGES)
  set(po ${SOURCE_DIR}/po/${lang}.po)
  if(EXISTS ${po})
    execute_process(COMMAND ${MSGMERGE} --quiet --update --backup=none --add-location=file --no-wrap
                            --sort-output ${po} ${pot} RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "msgmerge ${lang}.po failed")
    endif()
  endif()
endforeach()
