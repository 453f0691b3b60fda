#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "input/camera/MirelCameraState.h"

// The boss-follow camera: orbits a followed point (a boss's centre socket)
// at the preset's pitch and carries the local player along with it, until
// its time runs out or the followed actor is gone, dead or groggy. It takes
// no touches.
class MirelLookAtCameraState final : public MirelCameraState {
 public:
  MirelLookAtCameraState();

  void EnterState() override;
  void LateUpdateState(float fDelta) override;
  void SetOption(Option& option) override;
  bool OnCalculateCameraTransform(engine::Vector3& position, engine::Quaternion& rotation,
                                  engine::Vector3& lookTargetPosition) override;

  float Duration() const { return _duration; }

 private:
  float _duration = 0.0f;
  engine::Ref<engine::Transform> _lookTargetTransform;
  std::int64_t _aid = 0;
};
