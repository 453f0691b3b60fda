#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

// TYPE_FOCUS_CAMERA_FLAG: the phases of an attention shot.
struct TYPE_FOCUS_CAMERA_FLAG {
  static constexpr int NONE = 0;
  static constexpr int MOVE_TO_TARGET = 1;
  static constexpr int ZOOM_IN_TARGET = 2;
  static constexpr int ZOOM_OUT_TARGET = 4;
  static constexpr int MOVE_TO_ME = 8;
  static constexpr int ZOOM_IN_ME = 16;
  static constexpr int ZOOM_OUT_ME = 32;
  static constexpr int WAIT = 64;
};

// Where an attention shot looks: a point of interest (a live transform or a
// fixed point), the camera's look angles there, its distance and direction
// from the point, and the phases to run. The local player's actor fills one
// and hands it to the attention camera.
class MirelAttentionCameraTarget {
 public:
  enum class AttentionCameraType : int { FOCUS = 0 };

  // The transform's position when one is set, else the fixed point.
  engine::Vector3 TargetPos() const {
    const engine::Transform* t = TargetTransform.Get();
    return t ? t->position() : _targetPos;
  }
  void SetTargetPos(const engine::Vector3& value) { _targetPos = value; }
  // The camera's place: the point less the direction times the distance
  // (and `addDist` more).
  engine::Vector3 GetCalculatePos(float addDist) const { return TargetPos() - _cameraPosDir * (_cameraPosDist + addDist); }

  const engine::Vector3& CameraLookRot() const { return _cameraLookRot; }
  void SetCameraLookRot(const engine::Vector3& value) {
    _cameraLookRot = value;
    _isSetTargetRot = true;
  }
  void SetCameraPitch(float pitch) {
    _cameraLookRot.x = pitch;
    _isSetTargetRot = true;
  }
  bool IsSetTargetRot() const { return _isSetTargetRot; }
  float CameraMoveDist() const { return _cameraPosDist; }
  void SetCameraMoveDist(float value) { _cameraPosDist = value; }
  float Speed() const { return _speed; }
  void SetSpeed(float value) { _speed = value == 0.0f ? 1.0f : value; }
  const engine::Vector3& CameraPosDir() const { return _cameraPosDir; }
  void SetCameraPosDir(const engine::Vector3& value) { _cameraPosDir = value; }

  void Clear() {
    _speed = 0.0f;
    _cameraPosDist = 0.0f;
    _isSetTargetRot = false;
    _cameraLookRot = engine::Vector3();
    _cameraPosDir = engine::Vector3();
    _targetPos = engine::Vector3();
    TargetTransform = nullptr;
  }

  int FocusTypeFlag = TYPE_FOCUS_CAMERA_FLAG::MOVE_TO_TARGET | TYPE_FOCUS_CAMERA_FLAG::MOVE_TO_ME;
  engine::Ref<engine::Transform> TargetTransform;
  int InGameOption = 0;  // TYPE_INGMAE_OPTION
  AttentionCameraType CameraType = AttentionCameraType::FOCUS;

 private:
  float _speed = 0.0f;
  bool _isSetTargetRot = false;
  engine::Vector3 _cameraLookRot;
  engine::Vector3 _targetPos;
  float _cameraPosDist = 0.0f;
  engine::Vector3 _cameraPosDir;
};
