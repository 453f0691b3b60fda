#pragma once

#include "engine/camera/VirtualCameraExtension.h"

// An extension of a virtual camera of scene or template data: the camera
// takes its lens field of view when enabled (its own, or the main virtual
// camera's), and when it becomes live its starting pose: the in-game
// camera's, the pose of the camera that was live when the cut scene was
// asked for, or the area camera of the nearest attention point.
class MirelVirtualCameraCameraExtension : public engine::VirtualCameraExtension {
 public:
  enum class CameraPositionType : int { DEFAULT = 0, INGAME_CAMERA = 1, ACTIVED_CAMERA = 2, AREA_CAMERA = 3 };
  static constexpr const char* kNoCameraError = "Virtual Calera is NULLLLLLLLLLLL";

  CameraPositionType _positionType = CameraPositionType::DEFAULT;
  bool isApplyFov = false;
  float _fov = 60.0f;

  bool OnTransitionFromCamera(engine::VirtualCamera& vcam, engine::VirtualCamera* fromCam,
                              const engine::Vector3& worldUp, float deltaTime) override;

 protected:
  void OnEnable() override;

 private:
  // The pose for the position type; false when nothing is to be placed.
  bool StartingPose(engine::VirtualCamera& vcam, engine::Vector3& position, engine::Quaternion& rotation) const;
};
