#pragma once

#include "engine/core/Event.h"

// What the servant detail area's tab views announce while the area holds
// them: the information tab its food preview (the food's experience key and
// the count), its food mode (on entering and leaving) and a press of its
// moving button (with the button's action type), the rank-up tab a granted
// rank-up. The area owns it, hands it to its tab views and observes it; a
// tab view held by no area announces nothing.
struct ServantDetailContext {
  engine::Event<int, int> FoodCountChanged;
  engine::Event<bool> LevelupModeChanged;
  engine::Event<int> MovingItemPressed;
  engine::Event<> RankUpReceived;
};
