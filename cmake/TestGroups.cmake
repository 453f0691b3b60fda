# mirel_discover_test_groups(<target> TIMEOUT <seconds per test>)
#
# Registers the tests of a library's test program with ctest by suites:
# consecutive suites of the program share one ctest entry while it holds at
# most MIREL_TESTS_PER_PROCESS tests ("<lib>:<SuiteA>+<SuiteB>"), a suite
# of more than that runs in runs of that many ("<lib>:<Suite>[1/3]"), each
# entry one process with a --gtest_filter naming its tests. A sanitized
# test program takes 0.2 to 0.5 s to start (the sanitizer's shadow memory
# and some hundred shared libraries, a third of it the loader's symbol
# lookups), which is more than most library tests take to run: one process
# per test spent about half of the suite's time starting programs, and one
# per suite, with half the suites of one to four tests, still a third.
# The tests of a program run in one process in any plain gtest run of it
# (in the same order), so they do not lean on a fresh process each. The
# road programs under tests/, whose tests each drive the whole client, keep
# one process per test.
#
# Like gtest_discover_tests, the list is read from the built program after
# each link (so a new test needs no configure), into a file that ctest
# includes.
set(MIREL_TESTS_PER_PROCESS 12 CACHE STRING "Most tests that one ctest entry of a library's tests runs")

set(MIREL_TEST_GROUPS_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/TestGroupsAdd.cmake)

function(mirel_discover_test_groups target)
  cmake_parse_arguments(A "" "TIMEOUT" "" ${ARGN})
  set(base "${CMAKE_CURRENT_BINARY_DIR}/${target}_groups")
  set(tests_file "${base}_tests.cmake")
  set(include_file "${base}_include.cmake")
  add_custom_command(
    TARGET ${target} POST_BUILD
    BYPRODUCTS "${tests_file}"
    COMMAND "${CMAKE_COMMAND}"
            -D "TEST_EXECUTABLE=$<TARGET_FILE:${target}>"
            -D "TEST_WORKING_DIR=${CMAKE_CURRENT_BINARY_DIR}"
            -D "TEST_TIMEOUT=${A_TIMEOUT}"
            -D "TESTS_PER_PROCESS=${MIREL_TESTS_PER_PROCESS}"
            -D "CTEST_FILE=${tests_file}"
            -P "${MIREL_TEST_GROUPS_SCRIPT}"
    VERBATIM)
  file(WRITE "${include_file}"
    "if(EXISTS \"${tests_file}\")\n"
    "  include(\"${tests_file}\")\n"
    "else()\n"
    "  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()

# The grouping itself, on a made-up listing.
add_test(NAME test_groups_script
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DWORK_DIR=${CMAKE_BINARY_DIR}
          -P ${CMAKE_SOURCE_DIR}/cmake/TestGroupsAddCheck.cmake)
