#pragma once

#include "input/camera/MirelCameraState.h"

// The portrait-screen camera: a fixed 45-degree orbit round the local
// player's centre, lowered as it zooms out, turned by horizontal drags with
// inertia, looking at the centre.
class MirelPortraitCameraState final : public MirelCameraState {
 public:
  MirelPortraitCameraState();

  void SetOption(Option& option) override;
  bool OnCalculateCameraTransform(engine::Vector3& position, engine::Quaternion& rotation,
                                  engine::Vector3& lookTargetPosition) override;
  void SetZoomInOut(float deltaX, float deltaTime) override;
  void OnTouchMoveBegin(engine::Vector2 touchScreenPos, MirelTouch::eEXT_TYPE type) override;
  void OnTouchMove(float deltaX, float deltaY, float deltaTime, engine::Vector2 position,
                   MirelTouch::eEXT_TYPE type) override;
  void OnTouchMoveUp(const engine::Vector3& position, const engine::Ray& touchRay, MirelTouch::eEXT_TYPE type) override;
};
