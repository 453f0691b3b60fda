#pragma once

#include <cstdint>

namespace Data::PC {

// One player's help on a crop: who helped and the help's time.
struct DataRemainTime {
  std::int64_t TargetAid = 0;
  std::int64_t TargetCharId = 0;
  std::int64_t Duration = 0;
  std::int64_t MaxDuration = 0;

  bool operator==(const DataRemainTime&) const = default;
};

}  // namespace Data::PC
