# mirel_fuzz_target(<name> ENTRY <function> SOURCES <files>... [DEPS <libs>...])
#
# A libFuzzer executable around a harness function
# (std::size_t <function>(const std::uint8_t*, std::size_t)), with
# AddressSanitizer and UndefinedBehaviorSanitizer. Clang only, and never part
# of the default build: `cmake --build <tree> --target mirel_fuzz` builds
# every target. Configure the tree with
# -DMIREL_SANITIZE=fuzzer-no-link,address,undefined so that the libraries
# the harness calls are instrumented too (see the README).
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND NOT TARGET mirel_fuzz)
  add_custom_target(mirel_fuzz)
endif()

function(mirel_fuzz_target name)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    return()
  endif()
  cmake_parse_arguments(A "" "ENTRY" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} EXCLUDE_FROM_ALL ${A_SOURCES} ${CMAKE_SOURCE_DIR}/tools/fuzz/FuzzMain.cpp)
  target_compile_definitions(${name} PRIVATE MIREL_FUZZ_ONE=${A_ENTRY})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined -fno-sanitize=function)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/generated)
  target_link_libraries(${name} PRIVATE ${A_DEPS})
  add_dependencies(mirel_fuzz ${name})
endfunction()
