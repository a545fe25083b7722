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
