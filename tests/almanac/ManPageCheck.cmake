# The manual page renders with man -l, and groff, asked for every warning,
# gives none.
#   cmake -DPAGE=<orbelin-almanac.1> -P ManPageCheck.cmake
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env MANWIDTH=80 LC_ALL=C.UTF-8 man -l ${PAGE}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(NOT status EQUAL 0 OR NOT err STREQUAL "" OR NOT out MATCHES "orbelin-almanac")
  message(FATAL_ERROR "man -l ${PAGE}: status ${status}\n${err}")
endif()
execute_process(
  COMMAND groff -man -Tutf8 -ww -z ${PAGE}
  RESULT_VARIABLE status ERROR_VARIABLE err TIMEOUT 60)
if(NOT status EQUAL 0 OR NOT err STREQUAL "")
  message(FATAL_ERROR "groff warns about ${PAGE}:\n${err}")
endif()
