# Runs the asset generator into OUT_DIR and checks that it wrote the same
# files, byte for byte, as those committed in COMMITTED_DIR.
file(REMOVE_RECURSE ${OUT_DIR})
execute_process(COMMAND ${GENERATOR} --reference ${REFERENCE_DIR} --out ${OUT_DIR}
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the generator failed (${rc})")
endif()

file(GLOB_RECURSE generated RELATIVE ${OUT_DIR} ${OUT_DIR}/*)
file(GLOB_RECURSE committed RELATIVE ${COMMITTED_DIR} ${COMMITTED_DIR}/*.png ${COMMITTED_DIR}/*.qrc)
list(SORT generated)
list(SORT committed)
if(NOT generated STREQUAL committed)
  message(FATAL_ERROR "file lists differ:\n generated: ${generated}\n committed: ${committed}")
endif()

set(different "")
foreach(f IN LISTS generated)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT_DIR}/${f} ${COMMITTED_DIR}/${f}
                  RESULT_VARIABLE same)
  if(NOT same EQUAL 0)
    list(APPEND different ${f})
  endif()
endforeach()
if(different)
  message(FATAL_ERROR "regenerated files differ from the committed ones: ${different}\n"
                      "Run the orbelin_assets_update target and commit the pictures.")
endif()
