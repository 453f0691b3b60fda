#pragma once

#include <memory>

#include "data/store/NullableString.h"
#include "data/tables/GameEnchantContentsFields.h"

// A quest-bound override of an enchant step's price and first two material
// counts ("enchant" rows, by quest id).
class GameEnchantContents : public GameEnchantContentsFields {
 public:
  static std::shared_ptr<GameEnchantContents> SingleData;

  // The shared row of that quest and contents kind, overwritten by the next
  // call; null on a miss.
  static std::shared_ptr<GameEnchantContents> Find(const NullableString& questId, const NullableString& contentsType);
};
