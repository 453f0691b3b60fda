/*
 * Passes each libFuzzer input to FrameFuzzOne and ignores the frame count.
 */
#include <cstddef>
#include <cstdint>

#include "net/connector/fuzz/FrameFuzzHarness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FrameFuzzOne(data, size);
  return 0;
}
