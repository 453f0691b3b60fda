#pragma once

#include "engine/core/Event.h"
#include "util/Default.h"

// What the fast-equip popup reports to the offer queue: it hid (closed by
// the player, by its countdown, by the apply or by the queue), and the
// queue waits a moment before it shows the next offer. Made on first use.
// Main thread only.
class FastEquipState : public Default<FastEquipState> {
 public:
  engine::Event<> Hidden;
};
