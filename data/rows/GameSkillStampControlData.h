#pragma once

#include <memory>

#include "data/tables/GameSkillStampControlDataFields.h"

// The cost of a stamp skill level; the key is "<skill>_<level>", shared with
// the stamp level row of the same skill and level.
class GameSkillStampControlData : public GameSkillStampControlDataFields {
 public:
  using Ptr = std::shared_ptr<GameSkillStampControlData>;

  static Ptr Find(const NullableString& key);
};
