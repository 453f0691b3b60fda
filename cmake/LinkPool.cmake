# Linking a sanitized test program takes up to about 4 GB, and a warm ccache
# makes the compiles finish together, so ninja would start as many links at
# once as it has jobs and exhaust the machine's memory. Links run in a pool
# sized by the memory this machine has, one per 6 GB; MIREL_LINK_JOBS sets it
# where several builds share one machine.
cmake_host_system_information(RESULT MIREL_MEMORY_MB QUERY TOTAL_PHYSICAL_MEMORY)
if(NOT MIREL_LINK_JOBS)
  math(EXPR MIREL_LINK_JOBS "${MIREL_MEMORY_MB} / 6144")
  if(MIREL_LINK_JOBS LESS 1)
    set(MIREL_LINK_JOBS 1)
  endif()
endif()
set_property(GLOBAL APPEND PROPERTY JOB_POOLS mirel_link=${MIREL_LINK_JOBS})
set(CMAKE_JOB_POOL_LINK mirel_link)
