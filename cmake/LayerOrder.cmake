# The layer order of the top CMakeLists.txt's MIREL_FOLDERS, kept true: a
# product library or program of a folder links only libraries of that
# folder and of the folders listed before it. The test side (test programs,
# the *_testing doubles, fixtures, supports and test beds) may link any
# folder's libraries, the tools' fixture builders among them. The includes
# are checked by the suite (cmake/CheckLayerIncludes.cmake).

# Sets `out` to the index in MIREL_FOLDERS of the folder holding source
# folder `dir` (the longest listed folder that holds it), -1 when none.
function(mirel_layer_index out dir)
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${dir})
  set(best -1)
  set(best_length 0)
  set(i 0)
  foreach(folder IN LISTS MIREL_FOLDERS)
    string(LENGTH "${folder}" length)
    if((rel STREQUAL folder OR rel MATCHES "^${folder}/") AND length GREATER best_length)
      set(best ${i})
      set(best_length ${length})
    endif()
    math(EXPR i "${i} + 1")
  endforeach()
  set(${out} ${best} PARENT_SCOPE)
endfunction()

# Fails the configure when a product target defined under `dir` links a
# library of a folder listed after its own (its own links and those it
# leaves to its programs, mirel_link_back). Called once the whole tree is
# defined.
function(mirel_check_layer_order dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(t IN LISTS targets)
    get_target_property(type ${t} TYPE)
    if(type STREQUAL "UTILITY" OR t MATCHES "_tests$|_testing$|_fixture$|_support$|_testbed$|^mirel_test_main$")
      continue()
    endif()
    get_target_property(source_dir ${t} SOURCE_DIR)
    mirel_layer_index(user ${source_dir})
    if(user LESS 0)
      continue()
    endif()
    mirel_target_links(libs ${t})
    get_target_property(back ${t} MIREL_BACK_LINKS)
    if(back)
      list(APPEND libs ${back})
    endif()
    foreach(dep IN LISTS libs)
      if(NOT TARGET ${dep})
        continue()
      endif()
      get_target_property(imported ${dep} IMPORTED)
      if(imported)
        continue()
      endif()
      get_target_property(dep_dir ${dep} SOURCE_DIR)
      mirel_layer_index(used ${dep_dir})
      if(used GREATER user)
        list(GET MIREL_FOLDERS ${user} user_folder)
        list(GET MIREL_FOLDERS ${used} used_folder)
        message(FATAL_ERROR "${t} (${user_folder}/) links ${dep} (${used_folder}/), a folder listed after its own "
                            "in MIREL_FOLDERS")
      endif()
    endforeach()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(d IN LISTS subdirs)
    mirel_check_layer_order(${d})
  endforeach()
endfunction()
