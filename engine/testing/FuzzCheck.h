#pragma once

#include <cstdio>
#include <cstdlib>

namespace engine::testing {

// A fuzz harness's invariant: a broken one aborts, so that the fuzzer (or
// the replay test) stops on the input that broke it. Header-only: harnesses
// link no test library.
inline void FuzzCheck(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "fuzz invariant broken: %s\n", what);
    std::abort();
  }
}

}  // namespace engine::testing
