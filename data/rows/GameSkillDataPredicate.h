#pragma once

#include <cstdint>
#include <memory>

#include "data/tables/GameSkillData.h"
#include "util/IPredicate.h"

// Matches skill rows by key; predicateFunc is the one instance searches reuse.
class GameSkillDataPredicate : public IPredicate<std::shared_ptr<GameSkillData>> {
 public:
  std::int32_t Val = 0;

  bool Invoke(const std::shared_ptr<GameSkillData>& row) const override { return row && row->key == Val; }

  static GameSkillDataPredicate predicateFunc;
};
