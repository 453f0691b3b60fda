#pragma once

#include <memory>

#include "data/rows/SharedRow.h"
#include "data/tables/GameSkillSPControlOrbFields.h"

// The skill and level that an orb key "<skill>_<level>" stands for.
class GameSkillSPControlOrb : public GameSkillSPControlOrbFields {
 public:
  using Ptr = std::shared_ptr<GameSkillSPControlOrb>;

  static SharedRow<GameSkillSPControlOrb> SingleData;

  static Ptr Find(const NullableString& primaryKey);
  static Ptr Find_Single(const NullableString& primaryKey);
};
