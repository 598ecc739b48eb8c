# Installs the build into a fresh prefix (with a blank in its path) and checks
# what a Linux desktop needs to list and start the program.
#   -DBUILD_DIR=<the build tree>  -DWORK_DIR=<scratch directory>
set(prefix "${WORK_DIR}/prefix with blank")
file(REMOVE_RECURSE "${WORK_DIR}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}"
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${rc}")
endif()

set(sizes 16 22 24 32 48 64 128 256)
set(paths bin/Orbelin3 share/applications/${APP_ID}.desktop share/metainfo/${APP_ID}.metainfo.xml
          share/man/man1/Orbelin3.1.gz)
foreach(size IN LISTS sizes)
  list(APPEND paths share/icons/hicolor/${size}x${size}/apps/orbelin.png)
endforeach()
foreach(path IN LISTS paths)
  if(NOT EXISTS "${prefix}/${path}")
    message(FATAL_ERROR "cmake --install left out ${path}")
  endif()
endforeach()

# Each icon is a PNG of its folder's size (width and height at bytes 16..23).
foreach(size IN LISTS sizes)
  file(READ "${prefix}/share/icons/hicolor/${size}x${size}/apps/orbelin.png" header OFFSET 16 LIMIT 8 HEX)
  string(SUBSTRING "${header}" 0 8 width)
  string(SUBSTRING "${header}" 8 8 height)
  math(EXPR width "0x${width}")
  math(EXPR height "0x${height}")
  if(NOT width EQUAL size OR NOT height EQUAL size)
    message(FATAL_ERROR "the ${size}x${size} icon is ${width} x ${height}")
  endif()
endforeach()

file(STRINGS "${prefix}/share/applications/${APP_ID}.desktop" entry ENCODING UTF-8)
# Named in English, and in Swedish for a Swedish desktop.
foreach(line "[Desktop Entry]" "Type=Application" "Name=Orbelin" "Name[sv]=Orbelin" "Icon=orbelin"
             "GenericName=Moon and Sun almanac" "GenericName[sv]=Mån- och solalmanacka"
             "Exec=\"${prefix}/bin/Orbelin3\" --config-dir-from-xdg" "Categories=Utility;Education;Astronomy;")
  list(FIND entry "${line}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "the desktop entry lacks the line ${line}")
  endif()
endforeach()

find_program(VALIDATE desktop-file-validate REQUIRED)
execute_process(COMMAND "${VALIDATE}" --no-hints "${prefix}/share/applications/${APP_ID}.desktop"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0 OR NOT out STREQUAL "")
  message(FATAL_ERROR "desktop-file-validate: ${out}")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
