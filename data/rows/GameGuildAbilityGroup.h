#pragma once

#include <cstdint>
#include <memory>

#include "data/tables/GameGuildAbilityGroupFields.h"

// One level of a guild ability: its five skills and costs, keyed by the
// legacy hash of "<ability>_<level>".
class GameGuildAbilityGroup : public GameGuildAbilityGroupFields {
 public:
  using Ptr = std::shared_ptr<GameGuildAbilityGroup>;

  // The number of levels of the ability.
  static std::int32_t GetCount(std::int32_t key);
  static std::int32_t MakeHashKey(std::int32_t key, std::int32_t groupLv);
  static Ptr Find(std::int32_t indexKey, std::int32_t groupLevel);
  static Ptr Find(std::int32_t uniqueKey);
  // stat_01 .. stat_05 for index 0 .. 4; -1 for another index or no row.
  static std::int32_t GetSkillKey(std::int32_t indexKey, std::int32_t index, std::int32_t groupLevel);
};
