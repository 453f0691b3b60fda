#pragma once

#include <cstdint>
#include <memory>

#include "data/tables/GameSkillGuildSpControlLevelDataFields.h"

// The effect value of a guild skill at a level.
class GameSkillGuildSpControlLevelData : public GameSkillGuildSpControlLevelDataFields {
 public:
  using Ptr = std::shared_ptr<GameSkillGuildSpControlLevelData>;

  static Ptr Find(std::int32_t skillBaseKey, std::int32_t skillLevel);
};
