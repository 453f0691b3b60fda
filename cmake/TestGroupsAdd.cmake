# Run at build time by mirel_discover_test_groups: reads a test program's
# list of tests and writes the ctest file that runs them by suites.
# Inputs: TEST_EXECUTABLE, TEST_WORKING_DIR, TEST_TIMEOUT (seconds per
# test), TESTS_PER_PROCESS, CTEST_FILE.
cmake_minimum_required(VERSION 3.20)

# Entries are named "<program>:<suites>": suites of the same name live in
# several programs.
get_filename_component(program "${TEST_EXECUTABLE}" NAME)
string(REGEX REPLACE "_tests$" "" program "${program}")

execute_process(
  COMMAND "${TEST_EXECUTABLE}" --gtest_list_tests
  WORKING_DIRECTORY "${TEST_WORKING_DIR}"
  TIMEOUT 60
  OUTPUT_VARIABLE listing
  ERROR_VARIABLE listing_errors
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  file(REMOVE "${CTEST_FILE}")
  message(FATAL_ERROR "Listing the tests of ${TEST_EXECUTABLE} failed (${result}):\n${listing}\n${listing_errors}")
endif()

# A bracket argument that no test name can close.
function(mirel_quote out text)
  set(${out} "[==[${text}]==]" PARENT_SCOPE)
endfunction()

set(content "")
set(suite "")
set(suite_tests "")
# Consecutive suites of at most TESTS_PER_PROCESS tests together, gathered
# into one entry while it holds at most that many.
set(pack_names "")
set(pack_filter "")
set(pack_count 0)

# Appends the entry "<program>:<entry_name>" that runs the `count` tests
# of `filter`.
macro(mirel_add_entry entry_name filter count)
  math(EXPR timeout "${TEST_TIMEOUT} * ${count}")
  mirel_quote(q_entry "${program}:${entry_name}")
  mirel_quote(q_exe "${TEST_EXECUTABLE}")
  mirel_quote(q_filter "--gtest_filter=${filter}")
  mirel_quote(q_dir "${TEST_WORKING_DIR}")
  string(APPEND content
    "add_test(${q_entry} ${q_exe} ${q_filter})\n"
    "set_tests_properties(${q_entry} PROPERTIES WORKING_DIRECTORY ${q_dir} TIMEOUT ${timeout})\n")
endmacro()

# The gathered suites' entry, named after them ("<SuiteA>+<SuiteB>").
macro(mirel_flush_pack)
  if(pack_count GREATER 0)
    string(REPLACE ";" "+" pack_label "${pack_names}")
    mirel_add_entry("${pack_label}" "${pack_filter}" ${pack_count})
    set(pack_names "")
    set(pack_filter "")
    set(pack_count 0)
  endif()
endmacro()

# The suite just read: gathered with the suites before it while their
# entry stays within TESTS_PER_PROCESS tests, or in runs of that many of
# its own ("<Suite>[1/3]", ...).
macro(mirel_flush_suite)
  list(LENGTH suite_tests count)
  if(NOT suite STREQUAL "" AND count GREATER 0)
    if(count GREATER TESTS_PER_PROCESS)
      mirel_flush_pack()
      math(EXPR runs "(${count} + ${TESTS_PER_PROCESS} - 1) / ${TESTS_PER_PROCESS}")
      set(index 0)
      set(run 1)
      while(index LESS count)
        set(filter "")
        set(in_run 0)
        while(index LESS count AND in_run LESS TESTS_PER_PROCESS)
          list(GET suite_tests ${index} test_name)
          if(filter STREQUAL "")
            set(filter "${suite}.${test_name}")
          else()
            string(APPEND filter ":${suite}.${test_name}")
          endif()
          math(EXPR index "${index} + 1")
          math(EXPR in_run "${in_run} + 1")
        endwhile()
        mirel_add_entry("${suite}[${run}/${runs}]" "${filter}" ${in_run})
        math(EXPR run "${run} + 1")
      endwhile()
    else()
      math(EXPR after "${pack_count} + ${count}")
      if(after GREATER TESTS_PER_PROCESS)
        mirel_flush_pack()
      endif()
      list(APPEND pack_names "${suite}")
      foreach(test_name IN LISTS suite_tests)
        if(pack_filter STREQUAL "")
          set(pack_filter "${suite}.${test_name}")
        else()
          string(APPEND pack_filter ":${suite}.${test_name}")
        endif()
      endforeach()
      math(EXPR pack_count "${pack_count} + ${count}")
    endif()
  endif()
endmacro()

# The listing: a suite line "Suite." (a typed suite adds "  # TypeParam = ..."),
# then its tests indented by two spaces (a parameterised test adds
# "  # GetParam() = ..."). Tests named DISABLED_ do not run, as in any run.
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
foreach(line IN LISTS lines)
  string(REGEX REPLACE " +#.*$" "" line "${line}")
  if(line MATCHES "^  ([^ ]+)$")
    set(name "${CMAKE_MATCH_1}")
    if(NOT suite STREQUAL "" AND NOT name MATCHES "^DISABLED_" AND NOT suite MATCHES "(^|/)DISABLED_")
      list(APPEND suite_tests "${name}")
    endif()
  elseif(line MATCHES "^([^ ]+)\\.$")
    mirel_flush_suite()
    set(suite "${CMAKE_MATCH_1}")
    set(suite_tests "")
  endif()
endforeach()
mirel_flush_suite()
mirel_flush_pack()

file(WRITE "${CTEST_FILE}" "${content}")
