#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/store/NullableString.h"
#include "data/tables/GameStateViewDataFields.h"

// How one stat is shown: its name and value pattern keys, group, place and
// related stats.
class GameStateViewData : public GameStateViewDataFields {
 public:
  using Ptr = std::shared_ptr<GameStateViewData>;

  static Ptr SingleData;

  // The shared row by stat id or stat name, or null; read it at once.
  static Ptr Find_Single(std::int32_t key);
  static Ptr FindByStat_Single(const NullableString& stat);
  static Ptr Find(std::int32_t key);
  static Ptr FindByStat(const NullableString& stat);
  // New rows in store order; never null.
  static std::vector<Ptr> FindAll();
  // The highest viewOrder of the table.
  static std::int32_t GetMaxViewOrder();
};
