#pragma once

#include <memory>

#include "data/rows/SharedRow.h"
#include "data/tables/GameSkillAEControlLevelDataFields.h"

// The effect value of a pictorial-book skill level; the key is
// "<skill>_<level>", shared with the pictorial control row.
class GameSkillAEControlLevelData : public GameSkillAEControlLevelDataFields {
 public:
  using Ptr = std::shared_ptr<GameSkillAEControlLevelData>;

  static SharedRow<GameSkillAEControlLevelData> SingleData;

  static Ptr Find(const NullableString& key);
  static Ptr Find_Single(const NullableString& key);
};
