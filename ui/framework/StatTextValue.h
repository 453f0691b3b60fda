#pragma once

#include <cstdint>

// A stat as the data layer shows it: its string id (the key of its state
// view row) and the stat's value.
struct StatTextValue {
  std::int32_t StringId = 0;
  double FloatValue = 0.0;
};
