#pragma once

#include "engine/core/Event.h"
#include "features/privateland/ui/PrivateLandInformationSubscription.h"

namespace Data::PrivateLand {
class TargetInformation;
}

namespace UI::PrivateLand {

// What entering and leaving a private land does to the screen, as the own
// private-land state reports it: on entering, the owner's greeting, the
// land HUD and its crop list, the player's game-machine coins followed for
// the land's machines, the chat panel put away in the own land, the
// emoticon panel put away and the view state's land flag set; on leaving,
// every land HUD and crop list closed, the coins no longer followed and the
// flag cleared. Lives with the private land's face. Main thread only.
class PrivateLandHudControl {
 public:
  static constexpr const char* kEnterMessage = "housing_sysmsg_25";
  static constexpr float kMessageSeconds = 3.0f;
  static constexpr int kMessageLayer = 100;

  PrivateLandHudControl();
  ~PrivateLandHudControl();
  PrivateLandHudControl(const PrivateLandHudControl&) = delete;
  PrivateLandHudControl& operator=(const PrivateLandHudControl&) = delete;

  // Subscribes to the information target there is now (the data observer
  // is installed after the faces are made, and a reset makes a new one);
  // true when subscribed.
  bool Listen() { return _subscription.Listen(); }
  void OnInformation(const Data::PrivateLand::TargetInformation& information);

 private:
  void OnEnter(const Data::PrivateLand::TargetInformation& information);
  void OnExit();
  void FollowCoins(bool follow);

  PrivateLandInformationSubscription _subscription;
  engine::EventToken _coinToken;
};

}  // namespace UI::PrivateLand
