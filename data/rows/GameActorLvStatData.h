#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/tables/GameActorLvStatDataFields.h"

// An actor's combat stats at a level; the key text is "<actor>_<level>".
class GameActorLvStatData : public GameActorLvStatDataFields {
 public:
  using Ptr = std::shared_ptr<GameActorLvStatData>;

  // True with a new row, or false with null.
  static bool Find(std::int32_t key, std::int32_t level, Ptr& row);
  static std::string MakeKey(std::int32_t key, std::int32_t lv);
};
