# The test frameworks' headers, precompiled once: every test source parses
# GoogleTest and GoogleMock, which alone take longer than most test files.
# One object library builds the precompiled header and every test program
# (an executable that links mirel_test_main) reuses it.
function(mirel_define_test_pch)
  add_library(mirel_test_pch OBJECT ${CMAKE_SOURCE_DIR}/cmake/TestPch.cpp)
  target_link_libraries(mirel_test_pch PRIVATE GTest::gmock GTest::gtest)
  target_precompile_headers(mirel_test_pch PRIVATE <gmock/gmock.h> <gtest/gtest.h>)
endfunction()

# Makes every test program defined under `dir` use the precompiled header;
# called once the whole tree is defined.
function(mirel_add_test_pch dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(t IN LISTS targets)
    get_target_property(type ${t} TYPE)
    if(NOT type STREQUAL "EXECUTABLE")
      continue()
    endif()
    get_target_property(libs ${t} LINK_LIBRARIES)
    if("mirel_test_main" IN_LIST libs)
      target_precompile_headers(${t} REUSE_FROM mirel_test_pch)
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(d IN LISTS subdirs)
    mirel_add_test_pch(${d})
  endforeach()
endfunction()
