#pragma once

#include <cstdint>

namespace Data::Skill {

// One consolidation entry of a servant skill.
struct DataConsolidation {
  std::int32_t Key = 0;
  std::int32_t Level = 0;
};

}  // namespace Data::Skill
