# cmake -DSOURCE_DIR=<tree> -DFOLDERS=<MIREL_FOLDERS, ';'-separated> -P CheckLayerIncludes.cmake
#
# Fails when a product source includes a header of a folder listed after its
# own in MIREL_FOLDERS, when a source of the client (the folders before
# tools/) other than a test fixture header (*Test.h) includes a test-side
# header, and when a source of the faces' folder (services/, the faces and
# their vocabulary) includes anything but the engine's and its own headers.
# The test side (*_test.cpp, testing/ and testdata/ folders, test beds and
# test supports) may include any folder.

# Sets `out` to the index in FOLDERS of the folder holding `path` (relative
# to the tree; the longest listed folder that holds it), -1 when none.
function(layer_index out path)
  set(best -1)
  set(best_length 0)
  set(i 0)
  foreach(folder IN LISTS FOLDERS)
    string(LENGTH "${folder}" length)
    string(FIND "${path}" "${folder}/" at)
    if(at EQUAL 0 AND length GREATER best_length)
      set(best ${i})
      set(best_length ${length})
    endif()
    math(EXPR i "${i} + 1")
  endforeach()
  set(${out} ${best} PARENT_SCOPE)
endfunction()

set(test_side "_test\\.cpp$|/testing/|/testdata/|/fuzz/|TestBed|TestSupport")
list(FIND FOLDERS tools client_end)
set(breaches "")
foreach(folder IN LISTS FOLDERS)
  file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
  foreach(source IN LISTS sources)
    if(source MATCHES "${test_side}")
      continue()
    endif()
    layer_index(user ${source})
    list(GET FOLDERS ${user} user_folder)
    if(NOT user_folder STREQUAL folder)
      continue()  # a folder listed on its own checks its sources
    endif()
    file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" header "${line}")
      layer_index(used ${header})
      if(used GREATER user)
        list(GET FOLDERS ${used} used_folder)
        list(APPEND breaches "${source} (${user_folder}/) includes ${header} (${used_folder}/)")
      elseif(user LESS client_end AND header MATCHES "${test_side}" AND NOT source MATCHES "Test\\.h$")
        list(APPEND breaches "${source} (${user_folder}/) includes the test-side ${header}")
      elseif(source MATCHES "^services/" AND NOT header MATCHES "^(engine|services)/")
        list(APPEND breaches "${source} (services/) includes ${header}, neither the engine's nor the faces'")
      endif()
    endforeach()
  endforeach()
endforeach()
if(breaches)
  list(JOIN breaches "\n" text)
  message(FATAL_ERROR "includes that break the layers:\n${text}")
endif()
