/*
 * Carries a key in Val so that code taking an IPredicate can test rows through Invoke.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "data/tables/GameNpcType.h"
#include "util/IPredicate.h"

// Matches NPC type rows by key.
class GameNpcTypePredicate : public IPredicate<std::shared_ptr<GameNpcType>> {
 public:
  std::int32_t Val = 0;

  // The pointer is tested first, so a null row is no match.
  bool Invoke(const std::shared_ptr<GameNpcType>& row) const override { return row && row->key == Val; }
};
