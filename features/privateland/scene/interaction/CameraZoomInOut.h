#pragma once

#include "features/privateland/scene/interaction/BaseInteractionPair.h"

namespace PrivateLand::Interaction {

// Pinch and wheel zoom: the edit camera's target distance moves by the
// pair distance's step times the zoom speed (the view clamps it). A pinch
// uses a small positive speed, the wheel a large negative one.
class CameraZoomInOut : public BaseInteractionPair {
 public:
  static constexpr float kPinchSpeed = 0.05f;
  static constexpr float kWheelSpeed = -10.0f;

  void SetZoomSpeed(float speed) { _zoomSpeed = speed; }
  float ZoomSpeed() const { return _zoomSpeed; }

 protected:
  void OnProcess() override;

 private:
  float _zoomSpeed = 0.0f;
};

}  // namespace PrivateLand::Interaction
