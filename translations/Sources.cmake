# What lupdate reads and how, for the build's update_translations target and
# for the check that every text has its translation (TranslationCheck.cmake).
#
# The program's texts are written in Swedish in its sources; each .ts file
# here holds their translation into one language.
set(ORBELIN_TS_FILES ${CMAKE_CURRENT_LIST_DIR}/orbelin_en.ts)

# No source lines in the .ts files: they would change with every edit of a
# source, and the translations only need the texts and their contexts.
# language::Translate(context, text) is read as QCoreApplication::translate.
set(ORBELIN_LUPDATE_OPTIONS -locations none -no-ui-lines -tr-function-alias translate+=Translate)

# orbelin_translated_sources(<variable> <source dir>): the program's sources,
# the .cpp and .h files of every subsystem folder (a folder with its own
# CMakeLists.txt), but not the tests, benchmarks, generators or fuzz targets.
function(orbelin_translated_sources variable source_dir)
  set(sources)
  file(GLOB folders LIST_DIRECTORIES true RELATIVE ${source_dir} ${source_dir}/*)
  foreach(folder IN LISTS folders)
    if(folder MATCHES "^(tests|bench|tools|fuzz|translations|data|docs)$"
       OR NOT EXISTS ${source_dir}/${folder}/CMakeLists.txt)
      continue()
    endif()
    file(GLOB_RECURSE found ${source_dir}/${folder}/*.cpp ${source_dir}/${folder}/*.h)
    list(APPEND sources ${found})
  endforeach()
  list(SORT sources)
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()
