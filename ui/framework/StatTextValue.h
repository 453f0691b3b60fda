#pragma once

#include <string>

// A stat as the data layer shows it: the state view row's string id and the
// stat's value.
struct StatTextValue {
  std::string StringId;
  float FloatValue = 0.0f;
};
