# Helpers that keep each folder's CMakeLists short.

# A native GoogleTest executable, registered with ctest case by case.
function(clarivex_native_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
endfunction()

# A Windows-side GoogleTest executable. It runs under Wine, so ctest runs it as
# one test (discovery would need Wine at build time) and never two at once:
# the tests share one desktop, its hooks and its screen pixels.
function(clarivex_wine_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LIBS;DEPENDS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  if(ARG_DEPENDS)
    add_dependencies(${name} ${ARG_DEPENDS})
  endif()
  if(CMAKE_CROSSCOMPILING_EMULATOR)
    if(NOT ARG_TIMEOUT)
      set(ARG_TIMEOUT 180)
    endif()
    add_test(NAME ${name} COMMAND ${name} --gtest_color=no)
    set_tests_properties(${name} PROPERTIES RUN_SERIAL ON TIMEOUT ${ARG_TIMEOUT})
  endif()
endfunction()

# A Google Benchmark program for portable code; run by tools/bench.sh, never by
# ctest: timings are reported, not asserted.
function(clarivex_native_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  find_package(benchmark QUIET)
  if(NOT benchmark_FOUND OR CLARIVEX_SANITIZE)
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark benchmark::benchmark_main)
  set_property(GLOBAL APPEND PROPERTY CLARIVEX_BENCHMARKS ${name})
endfunction()

# Links target against delay-loading import libraries of the named system
# DLLs, so that a run that never calls into them does not load them (under
# Wine, loading user32, gdi32 and comctl32 takes longer than many a whole
# run). 64-bit only: the 32-bit import libraries name their functions with
# decorations that the generated libraries would have to reproduce, and
# that build is only compiled here.
function(clarivex_delay_load target)
  if(NOT WIN32 OR NOT CMAKE_SIZEOF_VOID_P EQUAL 8)
    return()
  endif()
  foreach(dll IN LISTS ARGN)
    set(delay_lib ${CMAKE_BINARY_DIR}/delay_import/lib${dll}_delay.a)
    if(NOT TARGET delay_import_${dll})
      execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=lib${dll}.a
        OUTPUT_VARIABLE import_lib OUTPUT_STRIP_TRAILING_WHITESPACE)
      file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/delay_import)
      add_custom_command(OUTPUT ${delay_lib}
        COMMAND ${CMAKE_COMMAND} -DNM=${CMAKE_NM} -DDLLTOOL=${CMAKE_DLLTOOL} -DIMPORT_LIB=${import_lib}
          -DDLL=${dll} -DOUT=${delay_lib} -P ${PROJECT_SOURCE_DIR}/cmake/delay_import.cmake
        DEPENDS ${PROJECT_SOURCE_DIR}/cmake/delay_import.cmake
        COMMENT "Delay-loading import library for ${dll}.dll")
      add_custom_target(delay_import_${dll} DEPENDS ${delay_lib})
    endif()
    add_dependencies(${target} delay_import_${dll})
    # After the target's own libraries, ahead of the ordinary import
    # libraries they bring along, so that it resolves their calls.
    target_link_libraries(${target} PRIVATE ${delay_lib})
  endforeach()
endfunction()
