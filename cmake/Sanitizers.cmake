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
  # The sanitizers' per-check data makes every test program about a
  # gigabyte, a third of it relocations of a position-independent
  # executable; linked at a fixed address they are smaller and link faster.
  if(NOT MIREL_SANITIZE MATCHES "fuzzer")
    string(APPEND CMAKE_EXE_LINKER_FLAGS " -no-pie")
  endif()
  # Their debug information is a third of what is left; compressed at link
  # it takes a fifth of the room, and the test programs of a sanitized tree
  # fit the disk of a CI machine with room to spare. Debuggers read it as is.
  include(CheckLinkerFlag)
  check_linker_flag(CXX "-Wl,--compress-debug-sections=zlib" MIREL_HAS_COMPRESSED_DEBUG)
  if(MIREL_HAS_COMPRESSED_DEBUG)
    add_link_options(-Wl,--compress-debug-sections=zlib)
  endif()
  # GCC checks every pointer and reference use for null and alignment in one
  # check whose static data is four times the code it guards: with it the
  # test programs of a sanitized tree come to 45 GB, more than a CI machine
  # can count on. AddressSanitizer still stops at every null dereference
  # (SEGV on address 0, with the stack); the other checks stay.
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
