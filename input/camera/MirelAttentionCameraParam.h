#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "services/MirelAttentionCameraTarget.h"

// An attention shot's target described by the camera's view direction
// rather than by a direction from the point: the point of interest (a live
// transform or a fixed point), the camera's rotation there and its
// distance. Without a rotation of its own it looks at the point from the
// local player, 25 degrees from above. Of the attention shot's family; the
// camera states take MirelAttentionCameraTarget.
class MirelAttentionCameraParam {
 public:
  static constexpr float kDefaultPitch = 25.0f;

  // The transform's position when one is set, else the fixed point.
  engine::Vector3 TargetPos() const;
  void SetTargetPos(const engine::Vector3& value) { _targetPos = value; }
  // The rotation (Euler degrees); the view direction is the rotation applied
  // to world forward.
  const engine::Vector3& CameraRot() const { return _cameraRot; }
  void SetCameraRot(const engine::Vector3& value);
  bool IsSetTargetRot() const { return _isSetTargetRot; }
  // The view direction: the rotation's when one was set, else pitch 25 and
  // the yaw from the local player toward the point; zero without a player.
  engine::Vector3 CameraViewDir() const;
  // The camera's place: the point less the view direction times the
  // distance, one unit farther for zoom state 1 and two for state 2.
  engine::Vector3 GetCalculatePos(int zoomPosState) const;
  float CameraDist() const { return _cameraDist; }
  void SetCameraDist(float value) { _cameraDist = value; }
  float Speed() const { return _speed; }
  void SetSpeed(float value) { _speed = value == 0.0f ? 1.0f : value; }
  void Clear();

  int FocusTypeFlag = TYPE_FOCUS_CAMERA_FLAG::MOVE_TO_TARGET | TYPE_FOCUS_CAMERA_FLAG::MOVE_TO_ME;
  engine::Ref<engine::Transform> TargetTransform;
  int InGameOption = 0;  // TYPE_INGMAE_OPTION
  MirelAttentionCameraTarget::AttentionCameraType CameraType = MirelAttentionCameraTarget::AttentionCameraType::FOCUS;

 private:
  float _speed = 0.0f;
  float _cameraDist = 0.0f;
  bool _isSetTargetRot = false;
  engine::Vector3 _cameraRot;
  engine::Vector3 _cameraDir;
  engine::Vector3 _targetPos;
};
