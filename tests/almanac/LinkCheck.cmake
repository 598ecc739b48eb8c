# The almanac asks for no display: of Qt it needs Core alone, and no X or GL
# library comes with it.
#   cmake -DPROGRAM=<orbelin-almanac> -P LinkCheck.cmake
execute_process(COMMAND ldd ${PROGRAM} RESULT_VARIABLE status OUTPUT_VARIABLE libs TIMEOUT 60)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "ldd ${PROGRAM} failed")
endif()
if(NOT libs MATCHES "libQt6Core")
  message(FATAL_ERROR "${PROGRAM} does not link Qt Core:\n${libs}")
endif()
if(libs MATCHES "libQt6(Gui|Widgets)|libX11|libxcb|libGL|libEGL|libwayland")
  message(FATAL_ERROR "${PROGRAM} links a display library:\n${libs}")
endif()
