#pragma once

#include "data/tables/GameItemShortCutInfoFields.h"

// A shortcut of an item to another screen, stored inside its item row. No
// screen reads it yet; it is read as part of the item row.
class GameItemShortCutInfo : public GameItemShortCutInfoFields {
 public:
  using ShortCutType = GameItemShortCutInfo_ShortCutType;
};
