#pragma once

#include "input/camera/Mirel3rdCameraState.h"

// The watching camera: the orbit of the third-person camera that turns
// itself behind the local player while the player moves.
class MirelAutoCameraState final : public Mirel3rdCameraState {
 public:
  MirelAutoCameraState() : Mirel3rdCameraState(5) {}

  void SetOption(Option& option) override;
  void LateUpdateState(float fDelta) override;
  bool OnCalculateCameraTransform(engine::Vector3& position, engine::Quaternion& rotation,
                                  engine::Vector3& lookTargetPosition) override;
  bool IsCanAutoRotation() const;
  float YVelocity() const { return yVelocity; }

  float smoothTime = 4.1f;

 protected:
  bool RecordsZoomSpeed() const override { return false; }

 private:
  void AutoRotate(float dt);

  bool _rotationBlockForWatchingMode = false;
  float _rewindRotTime = -1.0f;
  float yVelocity = 0.0f;
};
