#pragma once

#include <cstdint>

#include "data/store/NullableString.h"

// An automatic attribution event in the JSON form of its table; the write
// type is its text name here.
struct JsonAutoRegistAdjust {
  NullableString adjust_key;
  NullableString type;
  NullableString parameter0;
  std::int32_t onceEvent = 0;
};
