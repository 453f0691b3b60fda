#pragma once

#include <cstdint>

#include "data/store/NullableString.h"

// One tutorial step of the tutorial test file; the JSON members carry these
// names (their order in the file does not matter).
struct JsonTutorialData {
  std::int32_t key = 0;
  std::int32_t type = 0;
  std::int32_t step = 0;
  NullableString desc;
  NullableString actionType;
  std::int32_t touchScreen = 0;
  std::int32_t openDelay = 0;
  NullableString targetTagID;
  std::int32_t targetOrder = 0;
  NullableString targetKeyType;
  std::int32_t targetKey_Int = 0;
  NullableString targetKey_Str;
  std::int32_t extraValue0_Int = 0;
  NullableString bubblePosition01;
  NullableString bubbleDesc01;
  std::int32_t failInputType = 0;
  std::int32_t failInputTimeout = 0;
  std::int32_t failInputValue = 0;
  NullableString failInputDescStr;
  NullableString checkstep;
};
