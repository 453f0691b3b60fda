#pragma once

#include <cstdint>
#include <memory>

#include "data/rows/SharedRow.h"
#include "data/tables/GameRefSkillUseStateFields.h"

// Whether a user's queued uses of a skill survive the user's death.
class GameRefSkillUseState : public GameRefSkillUseStateFields {
 public:
  using Ptr = std::shared_ptr<GameRefSkillUseState>;

  static SharedRow<GameRefSkillUseState> SingleData;

  static Ptr Find(std::int32_t key);
  static Ptr Find_Single(std::int32_t key);
};
