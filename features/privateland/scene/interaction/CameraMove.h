#pragma once

#include "features/privateland/scene/interaction/BaseInteractionSingle.h"

namespace PrivateLand::Interaction {

// One finger pans the edit camera's look-at point over the land, faster
// the farther the camera is, turned with the camera's yaw, and kept over
// the middle half of the land's first tile panel.
class CameraMove : public BaseInteractionSingle {
 public:
  static constexpr float kSpeedScale = 400.0f;

 protected:
  void OnProcess() override;
};

}  // namespace PrivateLand::Interaction
