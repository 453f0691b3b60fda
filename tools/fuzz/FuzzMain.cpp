// The libFuzzer entry of a fuzz target: MIREL_FUZZ_ONE names the harness
// function (mirel_fuzz_target in cmake/Fuzz.cmake sets it).
#include <cstddef>
#include <cstdint>

std::size_t MIREL_FUZZ_ONE(const std::uint8_t* data, std::size_t size);

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  MIREL_FUZZ_ONE(data, size);
  return 0;
}
