# Checks cmake/TestGroupsAdd.cmake on a made-up test program: every test
# that the listing names (and no disabled one) lands in exactly one entry;
# small consecutive suites share an entry of at most TESTS_PER_PROCESS
# tests, a larger suite runs in runs of its own; the timeouts scale with
# the tests an entry runs. Run by ctest as `test_groups_script`:
#   cmake -DSOURCE_DIR=<tree> -DWORK_DIR=<scratch folder> -P TestGroupsAddCheck.cmake
cmake_minimum_required(VERSION 3.20)

set(dir "${WORK_DIR}/test_groups_check")
file(REMOVE_RECURSE "${dir}")
file(MAKE_DIRECTORY "${dir}")

# The program only lists its tests, as gtest does.
file(WRITE "${dir}/listing.txt"
  "A.\n  a1\n  a2\n"
  "B.\n  b1\n  DISABLED_b2\n"
  "Big.\n  t1\n  t2\n  t3\n  t4\n  t5\n"
  "Cases/Typed.  # TypeParam = int\n  c1\n"
  "D.\n  d1\n  d2\n  d3\n"
  "DISABLED_Off.\n  o1\n"
  "Param/E.\n  e1/0  # GetParam() = 1\n")
file(WRITE "${dir}/fake_tests" "#!/bin/sh\ncat \"${dir}/listing.txt\"\n")
file(CHMOD "${dir}/fake_tests" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

execute_process(
  COMMAND "${CMAKE_COMMAND}" -D "TEST_EXECUTABLE=${dir}/fake_tests" -D "TEST_WORKING_DIR=${dir}"
          -D TEST_TIMEOUT=10 -D TESTS_PER_PROCESS=4 -D "CTEST_FILE=${dir}/out.cmake"
          -P "${SOURCE_DIR}/cmake/TestGroupsAdd.cmake"
  RESULT_VARIABLE result
  ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "TestGroupsAdd.cmake failed (${result}): ${errors}")
endif()
file(STRINGS "${dir}/out.cmake" lines)
file(REMOVE_RECURSE "${dir}")

# The entries read back as "<name> <filter> <timeout>" (no name, path or
# filter here holds a "=").
set(got "")
set(count 0)
foreach(line IN LISTS lines)
  if(line MATCHES "^add_test\\(\\[==\\[([^=]*)\\]==\\] \\[==\\[[^=]*\\]==\\] \\[==\\[--gtest_filter=([^=]*)\\]==\\]\\)$")
    set(entry "${CMAKE_MATCH_1} ${CMAKE_MATCH_2}")
  elseif(line MATCHES "^set_tests_properties\\(.* TIMEOUT ([0-9]+)\\)$")
    list(APPEND got "${entry} ${CMAKE_MATCH_1}")
    math(EXPR count "${count} + 1")
  else()
    message(FATAL_ERROR "unexpected line: ${line}")
  endif()
endforeach()

set(expected
  "fake:A+B A.a1:A.a2:B.b1 30"
  "fake:Big[1/2] Big.t1:Big.t2:Big.t3:Big.t4 40"
  "fake:Big[2/2] Big.t5 10"
  "fake:Cases/Typed+D Cases/Typed.c1:D.d1:D.d2:D.d3 40"
  "fake:Param/E Param/E.e1/0 10")
if(NOT got STREQUAL expected)
  string(REPLACE ";" "\n  " got_lines "${got}")
  string(REPLACE ";" "\n  " expected_lines "${expected}")
  message(FATAL_ERROR "entries:\n  ${got_lines}\nexpected:\n  ${expected_lines}")
endif()
message(STATUS "test groups: ${count} entries as expected")
