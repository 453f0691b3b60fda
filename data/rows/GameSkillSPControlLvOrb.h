#pragma once

#include <memory>

#include "data/rows/SharedRow.h"
#include "data/tables/GameSkillSPControlLvOrbFields.h"

// The value entries of an orb skill at a level; the key is "<skill>_<level>".
class GameSkillSPControlLvOrb : public GameSkillSPControlLvOrbFields {
 public:
  using Ptr = std::shared_ptr<GameSkillSPControlLvOrb>;

  static SharedRow<GameSkillSPControlLvOrb> SingleData;

  static Ptr Find(const NullableString& primaryKey);
  static Ptr Find_Single(const NullableString& primaryKey);
};
