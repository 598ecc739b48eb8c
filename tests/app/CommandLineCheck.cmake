# --help and --version answer on stdout with status 0 and need no display; a
# wrong argument gives status 2, a line naming it on stderr, nothing on stdout.
#   cmake -DPROGRAM=<Orbelin3> -DVERSION=<x.y> -P CommandLineCheck.cmake
set(no_display ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
    --unset=XDG_SESSION_TYPE XDG_RUNTIME_DIR=/nonexistent)
# argument;status;what stdout matches;what stderr matches
foreach(row "--help;0;--config-dir-from-xdg.*--version;^$"
            "--version;0;^Orbelin3 ${VERSION}\n$;^$"
            "--config-dir-from-xdg=x;2;^$;config-dir-from-xdg=x.*--help"
            "extra;2;^$;\"extra\"")
  list(GET row 0 argument)
  list(GET row 1 want_status)
  list(GET row 2 want_out)
  list(GET row 3 want_err)
  execute_process(COMMAND ${no_display} ${PROGRAM} ${argument}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
  if(NOT status STREQUAL want_status OR NOT out MATCHES "${want_out}" OR NOT err MATCHES "${want_err}")
    message(FATAL_ERROR "Orbelin3 ${argument}: status '${status}' (want ${want_status})\n"
                        "stdout:\n${out}\nstderr:\n${err}")
  endif()
endforeach()
