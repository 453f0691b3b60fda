#pragma once

#include <memory>

#include "engine/math/Color.h"

class GameItemData;

// The pending change of one dye part: the chosen colour entry (-1 for no
// change), its cost in dye items, how many the player owned when picking,
// and the colour with the status / 255 as alpha.
struct ChangePartsDye {
  int colorPickIndex = -1;
  int dyeItemKey = 0;
  int dyeItemCount = 0;
  int hasDyeItemCount = 0;
  std::shared_ptr<const GameItemData> dyeItemData;
  engine::Color targetColor{0, 0, 0, 0};

  bool IsPending() const { return colorPickIndex >= 0; }
  void Clear() { *this = ChangePartsDye(); }
};
