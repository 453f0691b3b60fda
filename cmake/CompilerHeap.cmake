# GCC frees what a compile no longer needs with a garbage collector that
# runs whenever the compiler's heap has grown past a threshold: by default
# from 128 MB on and again each time the heap doubled. A sanitized unity
# batch allocates from several hundred megabytes to over one and a half
# gigabytes, so the collector ran several times in every batch, 5 to 8% of
# the batch's compile time. With the first collection at MIREL_GCC_HEAP_MB
# most batches of this tree compile without one and the largest with one;
# a batch then holds up to about a quarter more memory. The objects are the
# same (only the options recorded in their debug information differ).
# The larger heap is the default only where the machine has about 1.4 GB
# of memory for each of the compiles ninja runs at once (one per core);
# elsewhere GCC's own memory-scaled default stays.
cmake_host_system_information(RESULT mirel_heap_memory_mb QUERY TOTAL_PHYSICAL_MEMORY)
cmake_host_system_information(RESULT mirel_heap_cores QUERY NUMBER_OF_LOGICAL_CORES)
math(EXPR mirel_heap_mb_per_job "${mirel_heap_memory_mb} / ${mirel_heap_cores}")
if(mirel_heap_mb_per_job LESS 1400)
  set(mirel_heap_default 0)
else()
  set(mirel_heap_default 1024)
endif()
set(MIREL_GCC_HEAP_MB ${mirel_heap_default} CACHE STRING
  "Heap in MB that a GCC compile reaches before it first collects its garbage (0: GCC's default)")
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND MIREL_GCC_HEAP_MB)
  math(EXPR mirel_gcc_heap_kb "${MIREL_GCC_HEAP_MB} * 1024")
  add_compile_options(--param=ggc-min-heapsize=${mirel_gcc_heap_kb})
endif()
