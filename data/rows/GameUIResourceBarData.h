#pragma once

#include <cstdint>
#include <memory>

#include "data/store/NullableString.h"
#include "data/tables/GameUIResourceBarDataFields.h"

// The resources that a screen's top bar shows (item keys as decimal texts,
// the currencies by their money type codes), whether the counts add the
// storage, and the screen's guide button.
class GameUIResourceBarData : public GameUIResourceBarDataFields {
 public:
  // The one shared row of both Find_Single.
  static std::shared_ptr<GameUIResourceBarData> SingleData;

  // New rows by key or by layer name; null on a miss.
  static std::shared_ptr<GameUIResourceBarData> Find(std::int32_t key);
  static std::shared_ptr<GameUIResourceBarData> Find(const NullableString& layer_name);
  // The shared row, overwritten by the next hit of either; null on a miss.
  static std::shared_ptr<GameUIResourceBarData> Find_Single(std::int32_t key);
  static std::shared_ptr<GameUIResourceBarData> Find_Single(const NullableString& layer_name);
};
