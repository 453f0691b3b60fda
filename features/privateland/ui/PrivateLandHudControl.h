#pragma once

#include "features/privateland/ui/PrivateLandInformationSubscription.h"

namespace Data::PrivateLand {
class TargetInformation;
}

namespace UI::PrivateLand {

// Opens the land HUD and its crop list when the own private-land state
// reports that the player entered a private land and closes every instance
// when it reports that the player left. Lives with the private land's face. Main thread only.
class PrivateLandHudControl {
 public:
  PrivateLandHudControl();
  PrivateLandHudControl(const PrivateLandHudControl&) = delete;
  PrivateLandHudControl& operator=(const PrivateLandHudControl&) = delete;

  // Subscribes to the information target there is now (the data observer
  // is installed after the faces are made, and a reset makes a new one);
  // true when subscribed.
  bool Listen() { return _subscription.Listen(); }
  static void OnInformation(const Data::PrivateLand::TargetInformation& information);

 private:
  PrivateLandInformationSubscription _subscription;
};

}  // namespace UI::PrivateLand
