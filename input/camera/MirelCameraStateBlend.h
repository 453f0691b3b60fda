#pragma once

#include <functional>
#include <string>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

// The entry blend of a camera state: from the previous pose onto the new
// one, in 1/speed seconds.
class MirelCameraStateBlend {
 public:
  static constexpr int BLEND_MODE_NONE = 0;
  static constexpr int BLEND_MODE_TARGET_ZOOM_IN = 1;
  static constexpr int BLEND_MODE_LERP = 2;
  // The least speed a blend runs at: a preset without a speed would never
  // finish its blend.
  static constexpr float kMinSpeed = 0.01f;

  using PositionReturnDelegate = std::function<engine::Vector3()>;

  explicit MirelCameraStateBlend(float speed = 1.0f) { SetSpeed(speed); }

  void SetTargetZoomInMode();
  void SetLerpMode(const engine::Vector3& startPos, const engine::Vector3& endPos, const engine::Quaternion& startRot,
                   const engine::Quaternion& endRot, const std::string& easeType);
  void SetLerpLookMode(const engine::Vector3& startPos, const engine::Vector3& endPos,
                       const engine::Vector3& startLookPos, const engine::Vector3& endLookPos,
                       const std::string& easeType);
  void SetSpeed(float speed);
  void SetEndCameraPos(const engine::Vector3& p) { _endPos = p; }
  void SetEndLookPos(const engine::Vector3& p) { _endLookPos = p; }
  void SetFovBlendParameter(float fovStart, float fovEnd) { _fovStart = fovStart, _fovEnd = fovEnd; }
  void SetFogBlendParameter(float fogStart, float fogEnd) { _fogStart = fogStart, _fogEnd = fogEnd; }
  void SetEndCameraPosFunc(PositionReturnDelegate f) { _getEndCameraPosFunc = std::move(f); }
  void SetEndCameraLookPosFunc(PositionReturnDelegate f) { _getEndLookPosFunc = std::move(f); }
  int Mode() const { return _mode; }
  void SetMode(int mode) { _mode = mode; }
  float Speed() const { return _speed; }

  // One step of dt; true when the blend has finished.
  bool Update(const engine::Vector3& targetPos, const engine::Quaternion& targetRot, float dt,
              engine::Vector3& resultPos, engine::Quaternion& resultRot);

 private:
  int _mode = BLEND_MODE_NONE;
  PositionReturnDelegate _getEndCameraPosFunc;
  PositionReturnDelegate _getEndLookPosFunc;
  engine::Vector3 _startPos, _endPos;
  engine::Quaternion _startRot = engine::Quaternion::Identity(), _endRot = engine::Quaternion::Identity();
  engine::Vector3 _startLookPos, _endLookPos;
  float _fovStart = 0.0f, _fovEnd = 0.0f, _fogStart = 0.0f, _fogEnd = 0.0f;
  std::string _easeType;
  float _speed = 1.0f;
  float _passedTime = 0.0f;
};
