#pragma once

#include <functional>

#include "util/Singleton.h"

// Whether a reward window is playing, and the one callback to run when the
// player confirms it. The statics never create the instance.
class RewardManager : public Singleton<RewardManager> {
 public:
  bool IsPlayingRewardWnd = false;
  std::function<void()> RewardWndHideEvent;

  static void SetRewardFinishedEvent(std::function<void()> callback);
  // Runs the callback once and clears it (one set while it runs is dropped).
  static void ExcuteRewardFinishedEvent();
  static void ClearRewardFinishedEvent();
  // A reward view is open.
  static bool IsAnyShowRewardPopup();
  // The flag through the instance (made when missing).
  static bool IsPlaying();
  static void SetPlaying(bool playing);
};
