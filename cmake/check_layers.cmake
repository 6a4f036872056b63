# The layer rule, checked at build time: every #include in lib/, game/,
# shell/ and gallery/ names either a header of the C++ standard library (<cstdio>, <vector>)
# or one of the project's own ("platform/window.h"). SDL, FreeType, fontconfig,
# FluidSynth, POSIX and C-style headers belong to platform/ alone.
# Run as: cmake -DROOT=<source dir> -P check_layers.cmake
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/standard_headers.cmake)
set(own_roots lib game shell gallery platform)

set(violations "")
foreach(layer lib game shell gallery)
  file(GLOB_RECURSE files ${ROOT}/${layer}/*.cpp ${ROOT}/${layer}/*.h)
  foreach(file IN LISTS files)
    file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS lines)
      file(RELATIVE_PATH shown ${ROOT} ${file})
      if(line MATCHES "<([^>]+)>")
        if(NOT CMAKE_MATCH_1 IN_LIST standard_headers)
          string(APPEND violations "  ${shown}: <${CMAKE_MATCH_1}>\n")
        endif()
      elseif(line MATCHES "\"([^/\"]+)/[^\"]*\"")
        if(NOT CMAKE_MATCH_1 IN_LIST own_roots)
          string(APPEND violations "  ${shown}: ${CMAKE_MATCH_0}\n")
        endif()
      else()
        string(APPEND violations "  ${shown}: ${line} (name headers from the source root)\n")
      endif()
    endforeach()
  endforeach()
endforeach()

if(violations)
  message(FATAL_ERROR
    "lib/, game/ and shell/ may include only standard C++ headers and the project's own; "
    "put the rest behind platform/:\n${violations}")
endif()
