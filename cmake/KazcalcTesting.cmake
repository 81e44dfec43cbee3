# GoogleTest and the test helpers, for native builds and for cross builds whose programs run
# through CMAKE_CROSSCOMPILING_EMULATOR (the Windows build: scripts/wine-run).
include(GoogleTest)

if(CMAKE_CROSSCOMPILING)
  # Debian's googletest package ships the sources; they are built here for the target, as
  # static libraries, without GoogleMock. GoogleTest names its targets GTest::gtest and
  # GTest::gtest_main itself.
  set(KAZCALC_GTEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest sources for cross builds")
  if(NOT EXISTS ${KAZCALC_GTEST_SOURCE_DIR}/CMakeLists.txt)
    message(FATAL_ERROR "No GoogleTest sources in ${KAZCALC_GTEST_SOURCE_DIR} (Debian package googletest)")
  endif()
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(${KAZCALC_GTEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)

  # find_package(GTest) in the test folders finds those targets through this configuration file
  # (a package folder named by GTest_DIR is taken as it is, outside the target's find root).
  set(_kazcalc_gtest_config ${CMAKE_BINARY_DIR}/gtest-config)
  file(WRITE ${_kazcalc_gtest_config}/GTestConfig.cmake
    "# GoogleTest built from source by cmake/KazcalcTesting.cmake.\n"
    "if(NOT TARGET GTest::gtest OR NOT TARGET GTest::gtest_main)\n"
    "  set(GTest_FOUND FALSE)\n"
    "  set(GTest_NOT_FOUND_MESSAGE \"GoogleTest targets are missing\")\n"
    "endif()\n")
  set(GTest_DIR ${_kazcalc_gtest_config} CACHE PATH "GoogleTest package configuration" FORCE)
  unset(_kazcalc_gtest_config)
else()
  find_package(GTest REQUIRED)
endif()

# Named table rows for every GoogleTest table of the project (testing/include/kazcalc/testing).
add_library(kazcalc_test_rows INTERFACE)
target_include_directories(kazcalc_test_rows INTERFACE ${PROJECT_SOURCE_DIR}/testing/include)
target_link_libraries(kazcalc_test_rows INTERFACE GTest::gtest)

# Wine, as the emulator, gets a set-up test that makes its prefix and keeps one wineserver for the
# whole run, and a cleanup test that ends it, so that nothing outlives the run; every test of a
# Windows program requires them (kazcalc_emulated_tests).
set(KAZCALC_WINE_FIXTURE OFF)
if(CMAKE_CROSSCOMPILING AND CMAKE_CROSSCOMPILING_EMULATOR)
  list(GET CMAKE_CROSSCOMPILING_EMULATOR 0 _kazcalc_emulator)
  get_filename_component(_kazcalc_emulator ${_kazcalc_emulator} NAME)
  if(_kazcalc_emulator STREQUAL "wine-run")
    set(KAZCALC_WINE_FIXTURE ON)
    add_test(NAME wine.start COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} --start)
    add_test(NAME wine.stop COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} --stop)
    # Hang guard: the prefix is made in about 10 s natively; under qemu-i386 a boot that hangs is
    # made again (scripts/wine-run), up to three times 150 s, when the prefix is made and when the
    # server starts.
    set_tests_properties(wine.start PROPERTIES FIXTURES_SETUP wine TIMEOUT 1000)
    set_tests_properties(wine.stop PROPERTIES FIXTURES_CLEANUP wine TIMEOUT 120)
    # A crashed program ends at once, with a failing exit code, and starts no debugger.
    add_test(NAME wine.crash_starts_no_debugger
             COMMAND ${PROJECT_SOURCE_DIR}/scripts/tests/wine-crash ${CMAKE_CROSSCOMPILING_EMULATOR})
    set_tests_properties(wine.crash_starts_no_debugger PROPERTIES FIXTURES_REQUIRED wine TIMEOUT 120)
  endif()
  unset(_kazcalc_emulator)
endif()

# kazcalc_emulated_tests(TEST...)
# Marks tests that start a program of the target system: in the Windows build they share Wine's
# set-up and cleanup. Natively it does nothing. Call it in the folder that added the tests.
function(kazcalc_emulated_tests)
  if(KAZCALC_WINE_FIXTURE)
    set_property(TEST ${ARGN} APPEND PROPERTY FIXTURES_REQUIRED wine)
  endif()
endfunction()

# kazcalc_add_gtest(TARGET [TEST_PREFIX PREFIX])
# Natively every test case becomes a CTest test (gtest_discover_tests, which lists the cases by
# running the program after the build). In a cross build the whole program is one CTest test
# named PREFIX + TARGET: listing the cases would start the program through the emulator at build
# time (or, with DISCOVERY_MODE PRE_TEST, at every ctest start, before the emulator's set-up
# fixture has run), and each case would pay the emulator's start. GoogleTest's own output still
# names every failing case.
function(kazcalc_add_gtest target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "TEST_PREFIX" "")
  if(CMAKE_CROSSCOMPILING)
    add_test(NAME ${arg_TEST_PREFIX}${target} COMMAND ${target})
    kazcalc_emulated_tests(${arg_TEST_PREFIX}${target})
  else()
    gtest_discover_tests(${target} TEST_PREFIX "${arg_TEST_PREFIX}")
  endif()
endfunction()

# kazcalc_add_window_test(NAME name COMMAND target [ARGS...])
# A test whose program opens real windows. In the Windows build it runs under Wine on its own X
# server with its own wineserver (scripts/wine-gui-run), in a prefix kept for such tests, one at
# a time; natively it is a plain test (the Qt backend's tests pick their platform themselves).
set(KAZCALC_GUI_WINEPREFIX ${CMAKE_BINARY_DIR}/wineprefix-gui)
function(kazcalc_add_window_test)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "NAME" "COMMAND")
  if(CMAKE_CROSSCOMPILING AND KAZCALC_WINE_FIXTURE)
    list(POP_FRONT arg_COMMAND program)
    set(arch "")
    if(KAZCALC_WINEARCH)
      set(arch --arch ${KAZCALC_WINEARCH})
    endif()
    add_test(NAME ${arg_NAME}
             COMMAND ${PROJECT_SOURCE_DIR}/scripts/wine-gui-run ${arch} ${KAZCALC_GUI_WINEPREFIX}
                     $<TARGET_FILE:${program}> ${arg_COMMAND})
    set_tests_properties(${arg_NAME} PROPERTIES RESOURCE_LOCK wineprefix-gui)
  else()
    add_test(NAME ${arg_NAME} COMMAND ${arg_COMMAND})
  endif()
endfunction()
