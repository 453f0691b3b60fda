# Links run in a pool sized by the memory this machine has, so that ninja,
# whose compiles finish together on a warm ccache, does not start as many
# links at once as it has jobs and exhaust the machine's memory.
# MIREL_LINK_JOBS sets it where several builds share one machine.
#
# A statically linked sanitized test program takes up to about 4 GB to
# link: one link per 6 GB. With the product's libraries shared (a debug
# tree, MIREL_SHARED_LIBS) a test program links only its own objects and
# test beds: the largest link (the protocol records' library) takes under
# half a gigabyte and a test program's link with the listing of its tests
# about a quarter, less than one compile of a unity batch; one link per
# 2 GB. With one per 6 GB there the last minute of a cold build was the
# road programs' links queued three at a time on an otherwise idle machine.
cmake_host_system_information(RESULT MIREL_MEMORY_MB QUERY TOTAL_PHYSICAL_MEMORY)
if(NOT MIREL_LINK_JOBS)
  if(MIREL_SHARED_LIBS)
    set(mirel_link_mb 2048)
  else()
    set(mirel_link_mb 6144)
  endif()
  math(EXPR MIREL_LINK_JOBS "${MIREL_MEMORY_MB} / ${mirel_link_mb}")
  if(MIREL_LINK_JOBS LESS 1)
    set(MIREL_LINK_JOBS 1)
  endif()
endif()
set_property(GLOBAL APPEND PROPERTY JOB_POOLS mirel_link=${MIREL_LINK_JOBS})
set(CMAKE_JOB_POOL_LINK mirel_link)
