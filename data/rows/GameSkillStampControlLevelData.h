#pragma once

#include <memory>

#include "data/tables/GameSkillStampControlLevelDataFields.h"

// The buff and effect value of a stamp skill level; the key is
// "<skill>_<level>", shared with the stamp control row.
class GameSkillStampControlLevelData : public GameSkillStampControlLevelDataFields {
 public:
  using Ptr = std::shared_ptr<GameSkillStampControlLevelData>;

  static Ptr Find(const NullableString& key);
};
