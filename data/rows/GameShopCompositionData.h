#pragma once

#include <memory>

#include "data/store/NullableString.h"
#include "data/tables/GameShopCompositionDataFields.h"

// An in-game shop's title and category tabs (tabName[i] labels tab[i]), by
// the shop's key.
class GameShopCompositionData : public GameShopCompositionDataFields {
 public:
  static std::shared_ptr<GameShopCompositionData> SingleData;

  // A new row; null on a miss.
  static std::shared_ptr<GameShopCompositionData> Find(const NullableString& key);
  // The shared row, overwritten by the next hit; null on a miss.
  static std::shared_ptr<GameShopCompositionData> Find_Single(const NullableString& key);
};
