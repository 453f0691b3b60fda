# The test frameworks' headers, precompiled once: every test source parses
# GoogleTest and GoogleMock, which alone take longer than most test files,
# and most parse the shared protocol records (the items, texts, commands,
# character and content records that the copy classes and test beds hold)
# with the protocol runtime below them, the standard library, the logging
# library and the engine's scene and maths headers (not its test helpers,
# whose namespace would hide the test framework's inside the engine's).
# One object library builds the precompiled header and every test program
# (an executable that links mirel_test_main) and test bed library reuses it.
function(mirel_define_test_pch)
  add_library(mirel_test_pch OBJECT ${CMAKE_SOURCE_DIR}/cmake/TestPch.cpp)
  target_link_libraries(mirel_test_pch PRIVATE GTest::gmock GTest::gtest mirel_records_proto engine_core)
  target_precompile_headers(mirel_test_pch PRIVATE
    <gmock/gmock.h> <gtest/gtest.h>
    <algorithm> <array> <chrono> <filesystem> <functional> <map> <memory> <optional> <set> <string>
    <string_view> <unordered_map> <utility> <vector>
    <fmt/format.h>
    <net/connector/records/shared_texts.pb.h> <net/connector/records/shared_items.pb.h>
    <net/connector/records/shared_commands.pb.h> <net/connector/records/shared_character.pb.h>
    <net/connector/records/shared_content.pb.h>
    <engine/core/SceneObject.h> <engine/core/Transform.h> <engine/core/Behaviour.h> <engine/core/Routine.h>
    <engine/core/Log.h> <engine/core/Event.h> <engine/math/Color.h> <engine/math/Quaternion.h>)
  # Compiled past the compiler cache: the header records the absolute paths of
  # the headers it holds, so one cached from a clone in another folder would
  # make this tree's sources include each of those headers a second time.
  set_target_properties(mirel_test_pch PROPERTIES CXX_COMPILER_LAUNCHER "")
endfunction()

# Makes every test program defined under `dir`, and every test bed's library
# (a static library named *_testing), use the precompiled header; called once
# the whole tree is defined.
function(mirel_add_test_pch dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(t IN LISTS targets)
    get_target_property(type ${t} TYPE)
    if(type STREQUAL "STATIC_LIBRARY" AND t MATCHES "_testing$")
      # The header is built with the definitions of the libraries below it.
      target_link_libraries(${t} PRIVATE GTest::gmock GTest::gtest mirel_records_proto engine_core)
      target_precompile_headers(${t} REUSE_FROM mirel_test_pch)
      continue()
    endif()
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
