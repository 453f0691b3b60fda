# Runs PROGRAM's tests matching FILTER with the system temp folder pointed
# at a fresh ROOT, fails when anything is left in ROOT, and removes ROOT.
file(REMOVE_RECURSE "${ROOT}")
file(MAKE_DIRECTORY "${ROOT}")
execute_process(COMMAND ${CMAKE_COMMAND} -E env TMPDIR=${ROOT} ${PROGRAM} --gtest_filter=${FILTER}
                RESULT_VARIABLE result OUTPUT_QUIET)
file(GLOB left RELATIVE "${ROOT}" "${ROOT}/*")
file(REMOVE_RECURSE "${ROOT}")
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} failed: ${result}")
endif()
if(left)
  message(FATAL_ERROR "left in the temp folder: ${left}")
endif()
