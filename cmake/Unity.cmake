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
  "Sources per unity batch of a product target whose sources are generated")
set(MIREL_UNITY_BATCH_TESTS 6 CACHE STRING
  "Sources per unity batch of a test target whose sources are generated")
# A target whose sources are known when the tree is configured forms its
# batches by size: consecutive sources join a batch until the next would
# take it over this many bytes (a source larger than that is a batch of its
# own). In a sanitized tree a batch pays some 3 to 8 CPU-seconds for the
# headers it parses and the inline and template code it emits before its
# own sources add about a tenth of a second per kilobyte, so batches of six
# or eight sources, and their halves where those were long, spent most of
# the build's compile time on that share. 0 forms the batches by count
# (MIREL_UNITY_BATCH_PRODUCT, MIREL_UNITY_BATCH_TESTS) for every target.
set(MIREL_UNITY_BATCH_BYTES 120000 CACHE STRING
  "Source bytes that a unity batch of a target with known sources holds at most")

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

# Sets `out` to the sources of target `t` that its unity batches include,
# in the target's order, as absolute paths; empty when a source is named by
# a generator expression or is written by the build (its size is not known
# when the tree is configured): the target then keeps the plain batches.
function(mirel_unity_sources out t)
  get_target_property(srcs ${t} SOURCES)
  get_target_property(source_dir ${t} SOURCE_DIR)
  set(included "")
  foreach(s IN LISTS srcs)
    if(s MATCHES "\\$<")
      set(${out} "" PARENT_SCOPE)
      return()
    endif()
    if(NOT s MATCHES "\\.(cpp|cc|cxx)$")
      continue()
    endif()
    if(NOT IS_ABSOLUTE "${s}")
      set(s ${source_dir}/${s})
    endif()
    get_source_file_property(skip ${s} TARGET_DIRECTORY ${t} SKIP_UNITY_BUILD_INCLUSION)
    if(skip)
      continue()
    endif()
    if(s MATCHES "^${CMAKE_BINARY_DIR}/")
      set(${out} "" PARENT_SCOPE)
      return()
    endif()
    list(APPEND included ${s})
  endforeach()
  set(${out} ${included} PARENT_SCOPE)
endfunction()

# Sets `out` to the names that source `s` declares at file scope, from its
# unindented lines: macros, types, aliases, and unqualified functions,
# constants and variables (a file-local helper in an anonymous namespace or
# `static` is one of these). Two files that declare one such name do not
# share a batch, unless both alias one type by it (`using Json = ...`); a
# name that two files share without a clash (an overload, a type declared
# twice) only costs a batch.
function(mirel_file_scope_names out s)
  set(name "[A-Za-z_][A-Za-z0-9_]*")
  file(STRINGS ${s} lines REGEX
    "^(#define |#include <httplib.h>|(struct|class|union|enum) |using ${name} =|using namespace |[A-Za-z_][^(=]*[ *&]${name} *[(=[{;])")
  set(names "")
  set(${out}_ends_batch FALSE PARENT_SCOPE)
  foreach(line IN LISTS lines)
    if(line MATCHES "^using namespace (${name}(::${name})*)")
      # A using-directive brings its namespace's names into the files after
      # it in the batch: files that use different namespaces (where the same
      # name may live) do not share a batch; the standard literals do not
      # count.
      set(used "${CMAKE_MATCH_1}")
      if(NOT used MATCHES "^std::(.*_)?literals")
        list(APPEND names "using-namespace=${used}")
      endif()
      continue()
    elseif(line MATCHES "^(namespace|extern|return|typedef|template|friend|using namespace) ")
      continue()
    elseif(line MATCHES "^#include <httplib.h>")
      # The HTTP library's system headers define short macros (<resolv.h>'s
      # ADD, DELETE, QUERY, ...) that would rename what the files after it
      # declare: its batch ends with it.
      set(${out}_ends_batch TRUE PARENT_SCOPE)
    elseif(line MATCHES "^#define (${name})")
      list(APPEND names "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^(struct|class|union|enum)( class| struct)? (${name})( final)? *([:{]|$)")
      list(APPEND names "${CMAKE_MATCH_3}")
    elseif(line MATCHES "^using (${name}) =(.*)$")
      # An alias names its type: two files may alias one type by one name.
      set(alias "${CMAKE_MATCH_1}")
      string(REGEX REPLACE "[^A-Za-z0-9_:<>,*&]" "" aliased "${CMAKE_MATCH_2}")
      list(APPEND names "${alias}=${aliased}")
    elseif(line MATCHES "^[^(=]*[ *&](${name}) *[(=[{;]" AND NOT CMAKE_MATCH_1 STREQUAL "operator")
      list(APPEND names "${CMAKE_MATCH_1}")
      # The further names of a declaration of several (`int kA = 1, kB = 2;`).
      string(REGEX MATCHALL ", *${name} *=" more "${line}")
      foreach(m IN LISTS more)
        string(REGEX REPLACE "[, =]" "" m "${m}")
        list(APPEND names "${m}")
      endforeach()
    endif()
  endforeach()
  list(REMOVE_DUPLICATES names)
  set(${out} ${names} PARENT_SCOPE)
endfunction()

# Groups the sources of target `t` into batches of consecutive sources of
# at most MIREL_UNITY_BATCH_BYTES bytes together, or as many as the target's
# own property MIREL_UNITY_BATCH_BYTES names (UNITY_BUILD_MODE GROUP,
# batches "0", "1", ... in the target's order); a source that declares a
# file-scope name that one of the batch's sources declares starts the next
# batch, and a source that includes the HTTP library ends its batch
# (mirel_file_scope_names). A target whose sources are not all known
# when the tree is configured (mirel_unity_sources) keeps the batches of
# UNITY_BUILD_BATCH_SIZE sources that CMake forms.
function(mirel_group_by_bytes t)
  if(NOT MIREL_UNITY_BATCH_BYTES)
    return()
  endif()
  get_target_property(limit ${t} MIREL_UNITY_BATCH_BYTES)
  if(NOT limit)
    set(limit ${MIREL_UNITY_BATCH_BYTES})
  endif()
  mirel_unity_sources(srcs ${t})
  list(LENGTH srcs count)
  if(count LESS 2)
    return()
  endif()
  set(group 0)
  set(bytes 0)
  set(batch_names "")
  set(ended FALSE)
  foreach(s IN LISTS srcs)
    if(s MATCHES "^${CMAKE_SOURCE_DIR}/cmake/")
      # The sanitizer options, which every program of a folder compiles: a
      # source's group is one per folder, so it joins the first batch of
      # each (with another group it made a batch of its own in the others).
      set_source_files_properties(${s} TARGET_DIRECTORY ${t} PROPERTIES UNITY_GROUP 0)
      continue()
    endif()
    file(SIZE ${s} size)
    mirel_file_scope_names(names ${s})
    math(EXPR after "${bytes} + ${size}")
    set(clash FALSE)
    foreach(n IN LISTS names)
      if(n MATCHES "^([^=]+)=")
        # An alias clashes with the name declared otherwise or aliasing
        # another type.
        set(plain ${CMAKE_MATCH_1})
        set(others ${batch_names})
        list(FILTER others INCLUDE REGEX "^${plain}(=|$)")
        list(REMOVE_ITEM others "${n}")
      else()
        set(others ${batch_names})
        list(FILTER others INCLUDE REGEX "^${n}(=|$)")
      endif()
      if(others)
        set(clash TRUE)
        break()
      endif()
    endforeach()
    if(bytes GREATER 0 AND (clash OR ended OR after GREATER limit))
      math(EXPR group "${group} + 1")
      set(after ${size})
      set(batch_names "")
    endif()
    set(bytes ${after})
    list(APPEND batch_names ${names})
    set(ended ${names_ends_batch})
    set_source_files_properties(${s} TARGET_DIRECTORY ${t} PROPERTIES UNITY_GROUP ${group})
  endforeach()
  set_target_properties(${t} PROPERTIES UNITY_BUILD_MODE GROUP)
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
    # A target may name its own count (its property MIREL_UNITY_BATCH_COUNT).
    get_target_property(own_batch ${t} MIREL_UNITY_BATCH_COUNT)
    if(own_batch)
      set(batch ${own_batch})
    endif()
    set_target_properties(${t} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${batch})
    get_target_property(batch_generated ${t} MIREL_UNITY_GENERATED)
    if(NOT batch_generated)
      mirel_set_on_generated_sources(${t} SKIP_UNITY_BUILD_INCLUSION)
    endif()
    mirel_group_by_bytes(${t})
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(d IN LISTS subdirs)
    mirel_add_unity(${d})
  endforeach()
endfunction()
