#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "features/pvp/alliance/MirelAllianceBattleMatchingControl.h"

// What a view of the alliance battle follows of the matching control: its
// status (told at once, then on each change) and the seconds left while
// entering. The view stops following when it goes. Main thread only.
class AllianceMatchingFollower {
 public:
  void Follow(std::function<void(int status)> onStatus, std::function<void(int seconds)> onSeconds);
  // Nothing to undo when the matching control has been released since.
  void Stop();

 private:
  MirelAllianceBattleMatchingControl::RefreshCallback refresh_;
  engine::EventToken entering_{};
  bool following_ = false;
};
