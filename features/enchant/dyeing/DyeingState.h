#pragma once

#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "features/enchant/dyeing/ColorStatus.h"
#include "util/Default.h"

// What the dyeing screen's panels report to the dyeing controller: the part
// picked (its index), a colour picked (its entry, the colour, its status and
// whether the touch dropped it instead), the cancel and the dye buttons. The
// panels fire them; the controller observes them while it lives and answers
// them once it has prepared the screen. Made on first use. Main thread only.
class DyeingState : public Default<DyeingState> {
 public:
  engine::Event<int> PartPicked;
  engine::Event<int, engine::Color, ColorStatus, bool> ColorPicked;
  engine::Event<> CancelPressed;
  engine::Event<> DyePressed;
};
