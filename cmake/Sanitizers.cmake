# MIREL_SANITIZE: a comma-separated list for -fsanitize= (scripts/test builds
# its tree with "address,undefined"; "thread" builds a ThreadSanitizer tree,
# which cannot be combined with the others); empty for a plain build. A sanitized
# tree stops at the first report: nothing recovers, and every executable
# carries the run-time options of cmake/SanitizerOptions.cpp (leak checks
# on, halt on error).
set(MIREL_SANITIZE "" CACHE STRING "Sanitizers to build with, e.g. address,undefined")

if(MIREL_SANITIZE)
  add_compile_options(-fsanitize=${MIREL_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${MIREL_SANITIZE})
  # The sanitizers' per-check data is large, and in a position-independent
  # executable a third of it is relocations (a statically linked test
  # program came to about a gigabyte); linked at a fixed address the
  # programs are smaller and link faster.
  if(NOT MIREL_SANITIZE MATCHES "fuzzer")
    string(APPEND CMAKE_EXE_LINKER_FLAGS " -no-pie")
  endif()
  # Their debug information is a third of what is left; compressed at link
  # it takes a fifth of the room. Debuggers read it as is.
  include(CheckLinkerFlag)
  check_linker_flag(CXX "-Wl,--compress-debug-sections=zlib" MIREL_HAS_COMPRESSED_DEBUG)
  if(MIREL_HAS_COMPRESSED_DEBUG)
    add_link_options(-Wl,--compress-debug-sections=zlib)
  endif()
  # GCC checks every pointer and reference use for null and alignment in one
  # check whose static data is four times the code it guards: with it the
  # test programs of a statically linked sanitized tree came to 45 GB, and
  # it makes every compile about 30% slower. AddressSanitizer still stops
  # at every null dereference (SEGV on address 0, with the stack); the
  # other checks stay.
  if(MIREL_SANITIZE MATCHES "undefined" AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-fno-sanitize=null,alignment)
  endif()
  # A fuzzing tree ("fuzzer-no-link,...") runs its code lightly optimised.
  # Clang 14 fails on some files ("cannot represent a difference across
  # sections") with coverage and UBSan's function check together; that
  # check is left out there.
  if(MIREL_SANITIZE MATCHES "fuzzer")
    add_compile_options(-O1 -fno-sanitize=function)
  endif()
endif()

# Adds the run-time options to every executable defined under `dir`; called
# once the whole tree is defined.
function(mirel_add_sanitizer_options dir)
  if(NOT MIREL_SANITIZE)
    return()
  endif()
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(t IN LISTS targets)
    get_target_property(type ${t} TYPE)
    if(type STREQUAL "EXECUTABLE")
      target_sources(${t} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/SanitizerOptions.cpp)
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(d IN LISTS subdirs)
    mirel_add_sanitizer_options(${d})
  endforeach()
endfunction()
