# mirel_library(<name> DIR <folder> [DEPS <libs>...] [TEST_DEPS <libs>...]
#               [TEST_DEFS <defs>...] [EXCLUDE <files>...])
#
# One static library from the .cpp files of <folder> (not recursive), its
# tests from the *_test.cpp files beside them, in one test executable that
# ctest discovers. Headers are included by their path from the source root,
# e.g. "engine/core/SceneObject.h".
function(mirel_library name)
  cmake_parse_arguments(A "" "DIR" "DEPS;TEST_DEPS;TEST_DEFS;EXCLUDE" ${ARGN})
  set(dir ${CMAKE_CURRENT_SOURCE_DIR}/${A_DIR})
  file(GLOB all CONFIGURE_DEPENDS ${dir}/*.cpp)
  file(GLOB tests CONFIGURE_DEPENDS ${dir}/*_test.cpp)
  set(srcs ${all})
  if(tests)
    list(REMOVE_ITEM srcs ${tests})
  endif()
  foreach(f IN LISTS A_EXCLUDE)
    list(REMOVE_ITEM srcs ${dir}/${f})
  endforeach()

  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/generated)
    target_link_libraries(${name} PUBLIC ${A_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/generated)
    target_link_libraries(${name} INTERFACE ${A_DEPS})
  endif()

  if(tests)
    add_executable(${name}_tests ${tests})
    target_link_libraries(${name}_tests PRIVATE ${name} ${A_TEST_DEPS} GTest::gmock mirel_test_main)
    target_compile_definitions(${name}_tests PRIVATE ${A_TEST_DEFS})
    gtest_discover_tests(${name}_tests DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
  endif()
endfunction()
