# The program started without any display says so in one line on stderr, in
# its language, and ends with status 1.
#   cmake -DPROGRAM=<Orbelin3> -P NoDisplayCheck.cmake
foreach(case "sv;behöver en skärm" "en;needs a display")
  list(GET case 0 language)
  list(GET case 1 expected)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
            --unset=XDG_SESSION_TYPE XDG_RUNTIME_DIR=/nonexistent ${PROGRAM} --language ${language}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
  string(REGEX MATCHALL "\n" ends "${err}")
  list(LENGTH ends lines)
  if(NOT status EQUAL 1 OR NOT lines EQUAL 1 OR NOT err MATCHES "${expected}" OR NOT out STREQUAL "")
    message(FATAL_ERROR "--language ${language}: expected status 1 and one line \"${expected}\"; "
                        "got status '${status}', ${lines} line(s) on stderr:\n${err}")
  endif()
endforeach()
