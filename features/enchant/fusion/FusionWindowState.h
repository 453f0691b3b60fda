#pragma once

#include "engine/core/Event.h"
#include "util/Default.h"

// What the fusion window and its tabs report to fusion's controller: the
// tab the player chose (FusionTabType), the skip check's new value, the
// window's close, and the tabs' buttons. The views fire them; the
// controller observes them from its first open on (a destroyed observer is
// skipped). Made on first use. Main thread only.
class FusionWindowState : public Default<FusionWindowState> {
 public:
  engine::Event<int> TabChosen;
  engine::Event<bool> SkipToggled;
  engine::Event<> Closed;
  // The servant tab: its run button; its socket emptied.
  engine::Event<> ServantRunRequested;
  engine::Event<> ServantSocketCleared;
  // The costume tabs: the run and the batch run buttons; a slot's remove
  // button (the slot's index).
  engine::Event<> CostumeRunRequested;
  engine::Event<> CostumeAutoRunRequested;
  engine::Event<int> CostumeSlotRemoved;
};
