#pragma once

#include <cstdint>

#include "data/store/NullableString.h"

// A manual attribution event in the JSON form of its table.
struct JsonManualRegistAdjust {
  std::int32_t key = 0;
  NullableString adjust_key;
  std::int32_t onceEvent = 0;
};
