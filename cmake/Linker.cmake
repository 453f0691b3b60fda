# Links with lld when the compiler can use it: a sanitized test program
# links in about a fifth of the time the default linker takes, and links
# run in a pool of their own (cmake/LinkPool.cmake), so they set the pace
# at the end of a build. MIREL_LLD=OFF keeps the default linker.
include(CheckLinkerFlag)
option(MIREL_LLD "Link with lld when it is present" ON)
if(MIREL_LLD)
  check_linker_flag(CXX "-fuse-ld=lld" MIREL_HAS_LLD)
  if(MIREL_HAS_LLD)
    add_link_options(-fuse-ld=lld)
  endif()
endif()

# Static libraries are thin archives: they name their objects instead of
# holding a second copy of them, which saves a sanitized tree some
# gigabytes. Both linkers read them; nothing outside the tree uses them.
foreach(lang C CXX)
  set(CMAKE_${lang}_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
  set(CMAKE_${lang}_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
endforeach()
