#pragma once

#include <cstdint>

#include "data/store/NullableString.h"

// One fixed reward of a quest in the text form of the quest table.
struct JsonQuestReward {
  NullableString klass;
  std::int32_t fixedItemId = 0;
  std::int32_t fixedItemCount = 0;
};
