# The installed package, as a user gets it: `cmake --install` into a fresh
# prefix, the public headers checked (each one compiles on its own with
# nothing but the prefix's include directories, and includes only standard
# headers and other installed ones), then the installed example built with
# CMake (find_package) and with pkg-config, and each build run headless.
# Run as: cmake -DBUILD_DIR=... -DSOURCE_DIR=... -DCXX=... -P package_test.cmake
cmake_minimum_required(VERSION 3.25)
include(${SOURCE_DIR}/cmake/standard_headers.cmake)

set(work ${BUILD_DIR}/package-test)
set(prefix ${work}/prefix)
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work})

function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${what} failed (${result}):\n${out}\n${err}")
  endif()
  set(run_output "${out}" PARENT_SCOPE)
endfunction()

run("cmake --install" ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})

# The headers.
set(include_dir ${prefix}/include/ym)
if(NOT EXISTS ${include_dir}/ym.h)
  message(FATAL_ERROR "no ${include_dir}/ym.h")
endif()
file(GLOB_RECURSE headers RELATIVE ${include_dir} ${include_dir}/*.h)
set(problems "")
foreach(header IN LISTS headers)
  file(STRINGS ${include_dir}/${header} lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS lines)
    if(line MATCHES "<([^>]+)>")
      if(NOT CMAKE_MATCH_1 IN_LIST standard_headers)
        string(APPEND problems "  ${header}: <${CMAKE_MATCH_1}> is no standard header\n")
      endif()
    elseif(line MATCHES "\"([^\"]+)\"")
      if(NOT EXISTS ${include_dir}/${CMAKE_MATCH_1})
        string(APPEND problems "  ${header}: \"${CMAKE_MATCH_1}\" is not installed\n")
      endif()
    endif()
  endforeach()
  get_filename_component(dir ${header} DIRECTORY)
  if(dir MATCHES "^platform/host")
    string(APPEND problems "  ${header}: a host edge is no public header\n")
  endif()
  string(MAKE_C_IDENTIFIER ${header} stem)
  file(WRITE ${work}/headers/${stem}.cpp "#include <ym/${header}>\n")
  execute_process(
    COMMAND ${CXX} -std=c++20 -fsyntax-only -finput-charset=UTF-8 -fexec-charset=CP932
            -I${prefix}/include -I${include_dir} ${work}/headers/${stem}.cpp
    RESULT_VARIABLE result ERROR_VARIABLE err)
  if(NOT result EQUAL 0)
    string(APPEND problems "  ${header} does not compile on its own:\n${err}\n")
  endif()
endforeach()
if(problems)
  message(FATAL_ERROR "The installed headers:\n${problems}")
endif()

# Runs a built example headless: the title, a click into the game, a few
# frames, ESC. It must end with status 0 and show no message box.
function(play_example exe)
  get_filename_component(dir ${exe} DIRECTORY)
  file(WRITE ${dir}/play.script "10 click 200 200\n40 click 100 100\n70 key esc\n")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env YM_HOST=headless YM_INPUT_SCRIPT=${dir}/play.script
            YM_LOCK_DIR=${dir} ${exe}
    RESULT_VARIABLE result ERROR_VARIABLE err)
  if(NOT result EQUAL 0 OR err MATCHES "messagebox:")
    message(FATAL_ERROR "${exe} ended with ${result}:\n${err}")
  endif()
endfunction()

# With CMake: the installed example as it is, find_package(ym).
set(example ${prefix}/share/ym/example)
run("configuring the example" ${CMAKE_COMMAND} -S ${example} -B ${work}/cmake-build
    -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_CXX_COMPILER=${CXX})
run("building the example" ${CMAKE_COMMAND} --build ${work}/cmake-build)
play_example(${work}/cmake-build/firefly)

# With pkg-config, by hand.
set(ENV{PKG_CONFIG_PATH} ${prefix}/lib/pkgconfig)
run("pkg-config" pkg-config --cflags --libs ym)
string(STRIP "${run_output}" flags)
separate_arguments(flags UNIX_COMMAND "${flags}")
file(MAKE_DIRECTORY ${work}/pkg-config-build)
file(GLOB example_files ${example}/*.bmp ${example}/*.wav)
file(COPY ${example_files} DESTINATION ${work}/pkg-config-build)
run("compiling the example with pkg-config's flags" ${CXX} -std=c++20 ${example}/firefly.cpp
    -o ${work}/pkg-config-build/firefly ${flags})
play_example(${work}/pkg-config-build/firefly)

file(REMOVE_RECURSE ${work})
message(STATUS "The package installs, and the example builds and runs with CMake and pkg-config")
