// The sanitizers' run-time options, built into every executable of a
// sanitized tree (cmake/Sanitizers.cmake), so that ctest, a test that starts
// a program and a hand run all get them. The environment's ASAN_OPTIONS,
// LSAN_OPTIONS, UBSAN_OPTIONS and TSAN_OPTIONS still take precedence.

extern "C" {

// Leak checks at exit; the first report ends the program.
const char* __asan_default_options() { return "detect_leaks=1:halt_on_error=1:check_initialization_order=1"; }

const char* __ubsan_default_options() { return "halt_on_error=1:print_stacktrace=1"; }

// A thread tree ("thread"): the first data race ends the program.
const char* __tsan_default_options() { return "halt_on_error=1:second_deadlock_stack=1"; }

// glibc guards its time-zone state (tzset, run by localtime and mktime, as
// libzip calls them from the launcher's unpacking threads) with a lock of
// its own that the thread sanitizer does not see.
const char* __tsan_default_suppressions() { return "race:tzset_internal\n"; }

}  // extern "C"
