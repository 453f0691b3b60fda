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
# A batch whose sources come to more than this many bytes is split into
# even parts of consecutive sources, each part a batch of its own: the
# largest batches (a few long test files, a few large screens) took three
# times the median and were the last units of a build. Only such batches
# change; the others keep their sources and their cached objects. 0 turns
# the split off.
set(MIREL_UNITY_BATCH_BYTES 56000 CACHE STRING
  "Source bytes above which a unity batch is split into even parts")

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

# Splits the unity batches of target `t` (`batch` sources each, as CMake
# forms them) whose sources come to more than MIREL_UNITY_BATCH_BYTES into
# even parts: the target then names its batches itself (UNITY_BUILD_MODE
# GROUP). A batch keeps the number CMake gives it ("unity_3"), the parts
# after the first of a split one take a letter ("unity_3b"), so that the
# batches that are not split keep their names and contents. A target
# without such a batch is left as it is.
function(mirel_split_large_batches t batch)
  if(NOT MIREL_UNITY_BATCH_BYTES OR batch LESS 2)
    return()
  endif()
  mirel_unity_sources(srcs ${t})
  list(LENGTH srcs count)
  if(count LESS 2)
    return()
  endif()
  set(sizes "")
  foreach(s IN LISTS srcs)
    file(SIZE ${s} size)
    list(APPEND sizes ${size})
  endforeach()
  set(letters b c d e f g h i j k l m n o p)
  set(groups "")
  set(split FALSE)
  set(chunk_index 0)
  math(EXPR last_start "${count} - 1")
  foreach(start RANGE 0 ${last_start} ${batch})
    list(SUBLIST srcs ${start} ${batch} chunk)
    list(SUBLIST sizes ${start} ${batch} chunk_sizes)
    list(LENGTH chunk chunk_count)
    set(bytes 0)
    foreach(size IN LISTS chunk_sizes)
      math(EXPR bytes "${bytes} + ${size}")
    endforeach()
    set(parts 1)
    if(bytes GREATER MIREL_UNITY_BATCH_BYTES AND chunk_count GREATER 1)
      math(EXPR parts "(${bytes} + ${MIREL_UNITY_BATCH_BYTES} - 1) / ${MIREL_UNITY_BATCH_BYTES}")
      if(parts GREATER chunk_count)
        set(parts ${chunk_count})
      endif()
      set(split TRUE)
    endif()
    # Consecutive sources into `parts` parts of about bytes / parts each.
    math(EXPR share "${bytes} / ${parts}")
    set(group ${chunk_index})
    set(part 0)
    set(part_bytes 0)
    math(EXPR last "${chunk_count} - 1")
    foreach(i RANGE 0 ${last})
      list(GET chunk ${i} s)
      list(GET chunk_sizes ${i} size)
      math(EXPR parts_left "${parts} - ${part}")
      math(EXPR files_left "${chunk_count} - ${i}")
      if(part_bytes GREATER 0 AND parts_left GREATER 1
         AND (part_bytes GREATER_EQUAL share OR files_left LESS parts_left))
        list(GET letters ${part} letter)
        set(group ${chunk_index}${letter})
        math(EXPR part "${part} + 1")
        set(part_bytes 0)
      endif()
      list(APPEND groups "${group}|${s}")
      math(EXPR part_bytes "${part_bytes} + ${size}")
    endforeach()
    math(EXPR chunk_index "${chunk_index} + 1")
  endforeach()
  if(NOT split)
    return()
  endif()
  set_target_properties(${t} PROPERTIES UNITY_BUILD_MODE GROUP)
  foreach(entry IN LISTS groups)
    string(REPLACE "|" ";" pair "${entry}")
    list(GET pair 0 group)
    list(GET pair 1 s)
    set_source_files_properties(${s} TARGET_DIRECTORY ${t} PROPERTIES UNITY_GROUP ${group})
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
    mirel_split_large_batches(${t} ${batch})
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(d IN LISTS subdirs)
    mirel_add_unity(${d})
  endforeach()
endfunction()
