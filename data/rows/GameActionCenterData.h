#pragma once

#include <memory>
#include <vector>

#include "data/store/NullableString.h"
#include "data/tables/GameActionCenterDataFields.h"

// One kind of alarm of the HUD's action center.
class GameActionCenterData : public GameActionCenterDataFields {
 public:
  using Ptr = std::shared_ptr<GameActionCenterData>;

  // Into the caller's row: true on a hit, the row untouched on a miss.
  static bool Find(const NullableString& key, Ptr& Out);
  // Appends a new row per alarm to Outs; always true.
  static bool FindAll(std::vector<Ptr>& Outs);
};
