#pragma once

#include <cstdint>
#include <memory>

#include "data/tables/GameShopConditionDataFields.h"

// The condition (a content unlock kind and its values) that unlocks an
// in-game shop product.
class GameShopConditionData : public GameShopConditionDataFields {
 public:
  static std::shared_ptr<GameShopConditionData> SingleData;

  // A new row; null on a miss.
  static std::shared_ptr<GameShopConditionData> Find(std::int32_t key);
  // The shared row, overwritten by the next hit; null on a miss.
  static std::shared_ptr<GameShopConditionData> Find_Single(std::int32_t key);
};
