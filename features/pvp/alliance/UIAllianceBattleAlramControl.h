#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "features/pvp/alliance/AllianceMatchingFollower.h"

class UIAllianceBattleAlram;

// The logic of the alliance battle alarm: the count-down of the battle
// window (its end closes every alliance battle panel and alarm), the
// matching state on the alarm's enter strip, whose cancel leaves the
// queue, and the tap that opens the panel. Made with its alarm, which it
// never outlives. Main thread only.
class UIAllianceBattleAlramControl {
 public:
  explicit UIAllianceBattleAlramControl(UIAllianceBattleAlram& ui);

  // The window's count-down of `remainTime` seconds; 0 or less stops it.
  void PlayRemainTimeText(float remainTime);
  // Follows the matching control (made when there is none yet) and hands
  // the enter strip its cancel.
  void Subscribe();
  // Stops following (a matching control released since is not made again)
  // and stops the count-down.
  void Unsubscribe();
  void OpenAlliancePanelUI();
  void OnUpdateRemainTimeText(float cur, float target);
  void OnFinishRemainTimeText();
  void OnUpdateEnteringText(int seconds);
  // 1 entering, 0 searching: the strip shows in that state; else it hides.
  void RefreshMatching(int status);

 private:
  engine::Ref<UIAllianceBattleAlram> _ui;
  // The key of the window count-down's timer.
  std::string _remainTimerHash;
  AllianceMatchingFollower _matching;
};
