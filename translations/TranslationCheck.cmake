# Fails when a translation is not finished: lupdate, run over the program's
# sources into a copy of each .ts file, finds a text without a finished
# translation (a new text, or one whose Swedish changed), a finished entry
# with no text, or an entry whose text no longer exists in the sources.
#   cmake -DLUPDATE=<lupdate> -DSOURCE_DIR=<source dir> -DWORK_DIR=<scratch dir>
#         [-DTS_FILES=<.ts files>] -P TranslationCheck.cmake
include(${CMAKE_CURRENT_LIST_DIR}/Sources.cmake)
if(DEFINED TS_FILES)
  set(ORBELIN_TS_FILES ${TS_FILES})
endif()
orbelin_translated_sources(sources ${SOURCE_DIR})
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
list(JOIN sources "\n" listed)
file(WRITE ${WORK_DIR}/sources.lst "${listed}\n")

set(faults "")
foreach(ts IN LISTS ORBELIN_TS_FILES)
  get_filename_component(name ${ts} NAME)
  set(copy ${WORK_DIR}/${name})
  file(COPY_FILE ${ts} ${copy})
  execute_process(
    COMMAND ${LUPDATE} ${ORBELIN_LUPDATE_OPTIONS} -I ${SOURCE_DIR} @${WORK_DIR}/sources.lst -ts ${copy}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed (${status}):\n${out}${err}")
  endif()
  # A tr() that lupdate cannot give a class: it files the text under a
  # context of its guessing, which the program never asks for.
  string(REGEX MATCHALL "[^\n]*(lacks Q_OBJECT macro|Cannot invoke tr\\(\\) like this|Qualifying with unknown namespace/class)[^\n]*"
         loose "${out}${err}")
  foreach(line IN LISTS loose)
    string(APPEND faults "  ${line}\n    (outside a class with Q_OBJECT, write QCoreApplication::translate(\"Context\", \"text\"), "
                         "or QT_TRANSLATE_NOOP(\"Context\", \"text\") where the text is translated later in that context)\n")
  endforeach()
  file(READ ${copy} text)
  set(entry "<source>([^<]*)</source>[^<]*(<[a-z]*comment>[^<]*</[a-z]*comment>[^<]*)*")
  foreach(kind unfinished vanished obsolete)
    string(REGEX MATCHALL "${entry}<translation type=\"${kind}\"" found "${text}")
    foreach(match IN LISTS found)
      string(REGEX REPLACE "^<source>([^<]*)</source>.*" "\\1" source "${match}")
      string(APPEND faults "  ${name}: ${kind}: \"${source}\"\n")
    endforeach()
  endforeach()
  string(REGEX MATCHALL "${entry}<translation(/>|></translation>)" found "${text}")
  foreach(match IN LISTS found)
    string(REGEX REPLACE "^<source>([^<]*)</source>.*" "\\1" source "${match}")
    string(APPEND faults "  ${name}: empty translation: \"${source}\"\n")
  endforeach()
endforeach()

if(NOT faults STREQUAL "")
  message(FATAL_ERROR
    "The translations do not match the program's texts:\n${faults}"
    "Run `make translations` (lupdate) and give every \"unfinished\" entry in translations/ "
    "its translation (and drop the type attribute); remove the \"vanished\" and \"obsolete\" ones.")
endif()
