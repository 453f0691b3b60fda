#pragma once

#include <cstdint>

// Flags of a stream object entry.
enum class StreamObjectEntryOption : std::int32_t {
  NONE = 0,
  HIGH_SPEC = 4,  // skipped on low graphics levels
  FORCE_LOW_SPEC_LOD = 8,
  ALL = 4,
};

constexpr bool HasOption(StreamObjectEntryOption value, StreamObjectEntryOption flag) {
  return (static_cast<std::int32_t>(value) & static_cast<std::int32_t>(flag)) != 0;
}
