#pragma once

#include "input/camera/MirelCameraState.h"

// The free orbit camera around the local player: a drag turns and tilts
// it, a pinch zooms, and a drag below the lowest pitch (or into the
// ground) zooms in instead.
class Mirel3rdCameraState : public MirelCameraState {
 public:
  Mirel3rdCameraState() : MirelCameraState(0) {}
  explicit Mirel3rdCameraState(int mode) : MirelCameraState(mode) {}

  void SetOption(Option& option) override;
  bool SetBlendValues(MirelCameraStateBlend& blend) override;
  bool OnCalculateCameraTransform(engine::Vector3& position, engine::Quaternion& rotation,
                                  engine::Vector3& lookTargetPosition) override;
  void OnTouchMove(float deltaX, float deltaY, float deltaTime, engine::Vector2 touchScreenPos,
                   MirelTouch::eEXT_TYPE type) override;
  void OnTouchMoveUp(const engine::Vector3& position, const engine::Ray& touchRay, MirelTouch::eEXT_TYPE type) override;
  void SetZoomInOut(float deltaX, float deltaTime) override;

 protected:
  // The orbit pose around the look target; false without a local player.
  bool OrbitPose(engine::Vector3& position, engine::Quaternion& rotation, engine::Vector3& lookTargetPosition) const;
  // Records the zoom speed (the third-person state does, the auto one not).
  virtual bool RecordsZoomSpeed() const { return true; }
};
