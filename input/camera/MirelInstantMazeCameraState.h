#pragma once

#include <cstdint>
#include <optional>

#include "input/camera/MirelHousingCameraState.h"

// The instant-maze camera on the housing view's rig: each entry places the
// rig over the maze capsule; drags move the rig within ten units of the
// capsule in x and z, the zoom changes its distance, and a selected actor
// draws the rig to itself.
class MirelInstantMazeCameraState final : public MirelHousingCameraState {
 public:
  static constexpr float kDragLimit = 10.0f;

  MirelInstantMazeCameraState();

  void SetOption(Option& option) override;
  bool SetBlendValues(MirelCameraStateBlend& blend) override;
  bool OnCalculateCameraTransform(engine::Vector3& position, engine::Quaternion& rotation,
                                  engine::Vector3& lookTargetPosition) override;
  void LeaveState() override;
  void SetZoomInOut(float deltaX, float deltaTime) override;
  void OnTouchMoveBegin(engine::Vector2, MirelTouch::eEXT_TYPE) override {}
  void OnTouchMove(float deltaX, float deltaY, float deltaTime, engine::Vector2 position,
                   MirelTouch::eEXT_TYPE type) override;
  void OnTouchMoveUp(const engine::Vector3&, const engine::Ray&, MirelTouch::eEXT_TYPE) override {}

  // The actor the camera follows, or none.
  std::optional<std::int64_t> SelectActor;

 private:
  bool _isSetCamera = false;
};
