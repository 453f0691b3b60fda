#pragma once

#include <array>
#include <cstdint>

#include "engine/math/Color.h"
#include "features/enchant/dyeing/ChangePartsDye.h"

// The dye state of one item touched on the dyeing screen: its pending
// part changes, the model part that previews it (the preview actor and
// the item type of the part), and the colour and status applied per part.
struct ItemDyeAttribute {
  int itemType = 0;
  std::int64_t itemid = 0;
  std::array<ChangePartsDye, 3> changePartsDyeArray{};
  std::int64_t actorId = 0;
  std::array<engine::Color, 3> setOnColorArray{};
  std::array<int, 3> setOnColorStateArray{};

  bool HasPending() const {
    for (const ChangePartsDye& change : changePartsDyeArray) {
      if (change.IsPending()) return true;
    }
    return false;
  }
};
