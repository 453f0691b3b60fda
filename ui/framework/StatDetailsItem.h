#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace UI::Common::StateDetails {

// One stat as the stat details popup shows it (the servant and character
// screens fill these from their stat views).
struct StatDetailsItem {
  std::int32_t Key = 0;
  std::string Name;
  std::string Description;
  double Value = 0.0;
  std::string ValueFormat;
  std::int32_t ValueDesignType = 0;
  std::vector<std::int32_t> SubStatKey;
  bool IsViewSub = false;
};

}  // namespace UI::Common::StateDetails
