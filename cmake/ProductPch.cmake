# The product's own precompiled header: the standard library, the logging
# library, the shared protocol records and the engine's scene, time and UI
# headers that most product files include (generated sources excepted). On top of the unity build it
# takes about a fifth off each batch of the product's libraries. The engine
# and the generated records are below it and compile without it.
option(MIREL_PRODUCT_PCH "Compile the product's libraries and programs with a precompiled header" ON)

function(mirel_define_product_pch)
  if(NOT MIREL_PRODUCT_PCH)
    return()
  endif()
  add_library(mirel_product_pch OBJECT ${CMAKE_SOURCE_DIR}/cmake/ProductPch.cpp)
  target_link_libraries(mirel_product_pch PRIVATE mirel_records_proto engine_core engine_ui fmt::fmt)
  target_precompile_headers(mirel_product_pch PRIVATE
    <algorithm> <array> <chrono> <cmath> <filesystem> <functional> <map> <memory> <optional> <set>
    <string> <string_view> <unordered_map> <utility> <vector>
    <fmt/format.h>
    <net/connector/records/shared_texts.pb.h> <net/connector/records/shared_items.pb.h>
    <net/connector/records/shared_commands.pb.h> <net/connector/records/shared_character.pb.h>
    <net/connector/records/shared_content.pb.h>
    <engine/core/SceneObject.h> <engine/core/Transform.h> <engine/core/Behaviour.h> <engine/core/Log.h>
    <engine/core/Time.h> <engine/ui/RectTransform.h> <engine/ui/Image.h> <engine/ui/Button.h>
    <engine/ui/RichTextLabel.h> <engine/ui/Text.h>)
  # Compiled past the compiler cache: the header records the absolute paths of
  # the headers it holds, so one cached from a clone in another folder would
  # make this tree's sources include each of those headers a second time.
  set_target_properties(mirel_product_pch PROPERTIES CXX_COMPILER_LAUNCHER "")
endfunction()

# Every product library and program defined under `dir` (not the tests, the
# test beds' libraries, the engine or the generated records) reuses the
# header; called once the whole tree is defined.
function(mirel_add_product_pch dir)
  if(NOT MIREL_PRODUCT_PCH)
    return()
  endif()
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(t IN LISTS targets)
    get_target_property(type ${t} TYPE)
    get_target_property(source_dir ${t} SOURCE_DIR)
    if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|EXECUTABLE)$" OR t MATCHES "_testing$|_pch$"
       OR source_dir MATCHES "^${CMAKE_SOURCE_DIR}/(engine|net/connector/records)(/|$)")
      continue()
    endif()
    get_target_property(libs ${t} LINK_LIBRARIES)
    if("mirel_test_main" IN_LIST libs)
      continue()
    endif()
    # Fuzz targets compile with -fsanitize=fuzzer, which the header was not
    # built with (clang refuses a header built with other options).
    get_target_property(compile_options ${t} COMPILE_OPTIONS)
    if(compile_options MATCHES "-fsanitize=fuzzer(,|$|;)")
      continue()
    endif()
    # The header is built with the definitions of the libraries below it.
    target_link_libraries(${t} PRIVATE fmt::fmt)
    target_precompile_headers(${t} REUSE_FROM mirel_product_pch)
    # Generated sources keep their own flags (and their cached objects).
    mirel_set_on_generated_sources(${t} SKIP_PRECOMPILE_HEADERS)
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(d IN LISTS subdirs)
    mirel_add_product_pch(${d})
  endforeach()
endfunction()
