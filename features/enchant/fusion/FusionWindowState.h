#pragma once

#include "engine/core/Event.h"
#include "util/Default.h"

// What the fusion window reports to fusion's controller: the tab the player
// chose (FusionTabType), the skip check's new value and the window's close.
// The window fires them; the controller observes them from its first open
// on (a destroyed observer is skipped). Made on first use. Main thread only.
class FusionWindowState : public Default<FusionWindowState> {
 public:
  engine::Event<int> TabChosen;
  engine::Event<bool> SkipToggled;
  engine::Event<> Closed;
};
