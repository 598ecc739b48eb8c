# cmake --install puts the almanac beside the window's program and its manual
# page where man finds it.
#   -DBUILD_DIR=<the build tree>  -DWORK_DIR=<scratch directory>
set(prefix "${WORK_DIR}/prefix")
file(REMOVE_RECURSE "${WORK_DIR}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}"
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${rc}")
endif()
foreach(path bin/orbelin-almanac share/man/man1/orbelin-almanac.1.gz)
  if(NOT EXISTS "${prefix}/${path}")
    message(FATAL_ERROR "cmake --install left out ${path}")
  endif()
endforeach()
execute_process(COMMAND "${prefix}/bin/orbelin-almanac" --version
                RESULT_VARIABLE rc OUTPUT_VARIABLE out)
if(NOT rc EQUAL 0 OR NOT out MATCHES "^orbelin-almanac ")
  message(FATAL_ERROR "the installed almanac does not run: ${rc} ${out}")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
