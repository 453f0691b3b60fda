# Unity builds: each library and program compiles its sources in batches,
# several .cpp files included into one translation unit, so that the
# standard library, the protocol records and the engine's headers are parsed
# once per batch instead of once per file. Files of one target therefore
# share one namespace scope per batch: a file-local helper (anonymous
# namespace or `static`) carries a name particular to its file.
#
# MIREL_UNITY is on in every tree (plain, sanitized, CI) so that a clash
# between two files shows in every build, not only in some.
option(MIREL_UNITY "Compile the sources of each target in unity batches" ON)
set(MIREL_UNITY_BATCH_PRODUCT 8 CACHE STRING
  "Sources per unity batch of the product's libraries and programs")
set(MIREL_UNITY_BATCH_TESTS 6 CACHE STRING
  "Sources per unity batch of the test programs and test bed libraries")

# Sets the source property `property` on for the sources of target `t` that
# are generated (written into the build folder).
function(mirel_set_on_generated_sources t property)
  get_target_property(srcs ${t} SOURCES)
  foreach(s IN LISTS srcs)
    if(s MATCHES "^${CMAKE_BINARY_DIR}/")
      set_source_files_properties(${s} TARGET_DIRECTORY ${t} PROPERTIES ${property} ON)
    endif()
  endforeach()
endfunction()

# Turns the unity build on for every library and program defined under
# `dir`; called once the whole tree is defined. Targets that set their own
# arrangement (UNITY_BUILD already set, e.g. the grouped table codecs) keep
# it; the generated protocol records and other generated sources (in the
# build folder) stay one unit each, but in targets that set the property
# MIREL_UNITY_GENERATED (the row classes and table stores of a shared tree,
# data/CMakeLists.txt), whose generated sources join the batches.
function(mirel_add_unity dir)
  if(NOT MIREL_UNITY)
    return()
  endif()
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(t IN LISTS targets)
    get_target_property(type ${t} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|EXECUTABLE)$" OR t STREQUAL "mirel_records_proto")
      continue()
    endif()
    get_target_property(own ${t} UNITY_BUILD)
    if(own)
      continue()
    endif()
    get_target_property(libs ${t} LINK_LIBRARIES)
    if(t MATCHES "_testing$" OR "mirel_test_main" IN_LIST libs)
      set(batch ${MIREL_UNITY_BATCH_TESTS})
    else()
      set(batch ${MIREL_UNITY_BATCH_PRODUCT})
    endif()
    set_target_properties(${t} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${batch})
    get_target_property(batch_generated ${t} MIREL_UNITY_GENERATED)
    if(NOT batch_generated)
      mirel_set_on_generated_sources(${t} SKIP_UNITY_BUILD_INCLUSION)
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(d IN LISTS subdirs)
    mirel_add_unity(${d})
  endforeach()
endfunction()
