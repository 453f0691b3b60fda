# Libraries of a debug tree are shared: a test program then links only its
# own objects and its test beds, not a copy of every product library below
# it (a sanitized test program linked statically is about a gigabyte, and
# the tree has some 250 of them). A release tree (the benchmarks) links
# statically. The test beds and whatever links the test framework stay
# static: each test program holds one copy of the framework and its
# registry of tests and failures.
if(CMAKE_BUILD_TYPE STREQUAL "Debug")
  set(mirel_shared_default ON)
else()
  set(mirel_shared_default OFF)
endif()
option(MIREL_SHARED_LIBS "Build the product's libraries as shared libraries" ${mirel_shared_default})
if(MIREL_SHARED_LIBS)
  # One code model for every object, so that the precompiled headers serve
  # libraries and programs alike.
  add_compile_options(-fPIC)
  # Every library on a link line stays a needed library of what is linked,
  # also where the linker would drop one that the objects do not call: a
  # library that leaves functions to the program (mirel_link_back) is
  # loaded only because the program names the libraries that hold them.
  add_link_options(LINKER:--no-as-needed)
  set(MIREL_LIBRARY_TYPE SHARED)
else()
  set(MIREL_LIBRARY_TYPE STATIC)
endif()

# Sets `out` to the type of library `name` with dependencies `deps...`:
# STATIC for a test bed (a *_testing library, the test main, the road
# tests' support, a fixture) or a library that links one or the test
# framework, else MIREL_LIBRARY_TYPE.
function(mirel_library_type out name)
  set(type ${MIREL_LIBRARY_TYPE})
  if(name MATCHES "_testing$|^mirel_test_main$|_support$|_fixture$")
    set(type STATIC)
  endif()
  foreach(dep IN LISTS ARGN)
    mirel_is_static_dependency(static ${dep})
    if(static)
      set(type STATIC)
    endif()
  endforeach()
  set(${out} ${type} PARENT_SCOPE)
endfunction()

# mirel_library(<name> DIR <folder> [DEPS <libs>...] [TEST_DEPS <libs>...]
#               [TEST_DEFS <defs>...] [EXCLUDE <files>...])
#
# One library (its type: mirel_library_type) from the .cpp files of
# <folder> (not recursive), its tests from the *_test.cpp files beside
# them, in one test executable whose suites ctest runs (mirel_discover_test_groups). Headers are included by their path from the source root,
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
    mirel_library_type(type ${name} ${A_DEPS})
    add_library(${name} ${type} ${srcs})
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
    mirel_discover_test_groups(${name}_tests TIMEOUT 120)
  endif()
endfunction()

# Fails the configure when a shared library links one of the tree's static
# libraries (directly or through an interface library): its objects would
# be copied into every shared library that reaches it, each copy with its
# own globals. Called once the whole tree is defined.
function(mirel_check_shared_libraries dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(t IN LISTS targets)
    get_target_property(type ${t} TYPE)
    if(type STREQUAL "SHARED_LIBRARY")
      mirel_find_static_dependency(found ${t})
      if(found)
        message(FATAL_ERROR "shared library ${t} links the static library ${found}")
      endif()
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(d IN LISTS subdirs)
    mirel_check_shared_libraries(${d})
  endforeach()
endfunction()

# Sets `out` to the libraries target `t` links (for an interface library,
# those it passes on to its users).
function(mirel_target_links out t)
  get_target_property(type ${t} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(libs ${t} INTERFACE_LINK_LIBRARIES)
  else()
    get_target_property(libs ${t} LINK_LIBRARIES)
  endif()
  set(${out} ${libs} PARENT_SCOPE)
endfunction()

# Sets `out` to TRUE when `dep` is a test framework target or one of the
# tree's static libraries.
function(mirel_is_static_dependency out dep)
  set(static FALSE)
  if(dep MATCHES "^GTest::")
    set(static TRUE)
  elseif(TARGET ${dep})
    get_target_property(imported ${dep} IMPORTED)
    get_target_property(dep_type ${dep} TYPE)
    if(NOT imported AND dep_type STREQUAL "STATIC_LIBRARY")
      set(static TRUE)
    endif()
  endif()
  set(${out} ${static} PARENT_SCOPE)
endfunction()

# Sets `out` to a static library of the tree (or a test framework target)
# that `t` links, through interface libraries; empty when there is none.
function(mirel_find_static_dependency out t)
  mirel_target_links(libs ${t})
  foreach(dep IN LISTS libs)
    mirel_is_static_dependency(static ${dep})
    if(static)
      set(${out} ${dep} PARENT_SCOPE)
      return()
    endif()
    if(TARGET ${dep})
      get_target_property(dep_type ${dep} TYPE)
      if(dep_type STREQUAL "INTERFACE_LIBRARY")
        mirel_find_static_dependency(found ${dep})
        if(found)
          set(${out} ${found} PARENT_SCOPE)
          return()
        endif()
      endif()
    endif()
  endforeach()
  set(${out} "" PARENT_SCOPE)
endfunction()

# mirel_link_back(<lib> <libs>...): <lib> calls into <libs>, which link
# <lib> themselves. Static libraries link both ways; shared libraries may
# not link in a circle, so there <lib> leaves those functions to the
# programs that link it, and every such program links <libs> as well
# (mirel_add_back_links).
function(mirel_link_back lib)
  if(MIREL_SHARED_LIBS)
    set_property(TARGET ${lib} APPEND PROPERTY MIREL_BACK_LINKS ${ARGN})
  else()
    target_link_libraries(${lib} PUBLIC ${ARGN})
  endif()
endfunction()

# Sets `out` to the tree's libraries that target `t` links, directly or not.
# A library's list is kept (the programs' links change, the libraries' not).
function(mirel_linked_closure out t)
  get_property(known GLOBAL PROPERTY MIREL_CLOSURE_${t} SET)
  if(known)
    get_property(seen GLOBAL PROPERTY MIREL_CLOSURE_${t})
    set(${out} ${seen} PARENT_SCOPE)
    return()
  endif()
  set(seen "")
  mirel_target_links(libs ${t})
  foreach(dep IN LISTS libs)
    if(TARGET ${dep})
      get_target_property(imported ${dep} IMPORTED)
      if(NOT imported)
        mirel_linked_closure(below ${dep})
        list(APPEND seen ${dep} ${below})
      endif()
    endif()
  endforeach()
  list(REMOVE_DUPLICATES seen)
  get_target_property(type ${t} TYPE)
  if(NOT type STREQUAL "EXECUTABLE")
    set_property(GLOBAL PROPERTY MIREL_CLOSURE_${t} ${seen})
  endif()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# Makes every program defined under `dir` link the libraries that the
# libraries it links left to it (mirel_link_back); called once the whole
# tree is defined.
function(mirel_add_back_links dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(t IN LISTS targets)
    get_target_property(type ${t} TYPE)
    if(NOT type STREQUAL "EXECUTABLE")
      continue()
    endif()
    while(TRUE)
      mirel_linked_closure(linked ${t})
      set(missing "")
      foreach(lib IN LISTS linked)
        get_target_property(back ${lib} MIREL_BACK_LINKS)
        foreach(b IN LISTS back)
          if(back AND NOT b IN_LIST linked AND NOT b IN_LIST missing)
            list(APPEND missing ${b})
          endif()
        endforeach()
      endforeach()
      if(NOT missing)
        break()
      endif()
      target_link_libraries(${t} PRIVATE ${missing})
    endwhile()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(d IN LISTS subdirs)
    mirel_add_back_links(${d})
  endforeach()
endfunction()
