# Configures the fuzz project as make fuzz does, in a folder made afresh:
#   cmake -DSOURCE_DIR=... -DWORK_DIR=... -DCOMPILER=clang++ -P FuzzConfigureCheck.cmake
file(REMOVE_RECURSE ${WORK_DIR})
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR} -G Ninja
          -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=${COMPILER}
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
file(REMOVE_RECURSE ${WORK_DIR})
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the fuzz project does not configure:\n${output}")
endif()
