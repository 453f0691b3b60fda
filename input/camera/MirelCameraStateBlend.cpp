/*
 * Interpolates a camera pose between a start and an end on a clock that runs at dt times the speed
 * and finishes at 1. Setting a blend up picks the mode and rewinds the clock; each update then
 * advances it, writes the blended pose and reports whether the end is reached. While no mode is
 * set the clock stands still.
 */
#include "input/camera/MirelCameraStateBlend.h"

#include <algorithm>

#include "util/MirelTweenUtil.h"

void MirelCameraStateBlend::SetTargetZoomInMode() {
  _mode = BLEND_MODE_TARGET_ZOOM_IN;
  _passedTime = 0.0f;
}

void MirelCameraStateBlend::SetLerpMode(const engine::Vector3& startPos, const engine::Vector3& endPos,
                                        const engine::Quaternion& startRot, const engine::Quaternion& endRot,
                                        const std::string& easeType) {
  _mode = BLEND_MODE_LERP;
  _passedTime = 0.0f;
  _startPos = startPos;
  _endPos = endPos;
  _startRot = startRot;
  _endRot = endRot;
  _easeType = easeType;
}

void MirelCameraStateBlend::SetLerpLookMode(const engine::Vector3& startPos, const engine::Vector3& endPos,
                                            const engine::Vector3& startLookPos, const engine::Vector3& endLookPos,
                                            const std::string& easeType) {
  _mode = BLEND_MODE_LERP;
  _passedTime = 0.0f;
  _startPos = startPos;
  _endPos = endPos;
  _startLookPos = startLookPos;
  _endLookPos = endLookPos;
  _easeType = easeType;
}

// At the floor of 0.01 a blend takes 100 seconds.
void MirelCameraStateBlend::SetSpeed(float speed) { _speed = std::max(speed, kMinSpeed); }

bool MirelCameraStateBlend::Update(const engine::Vector3& targetPos, const engine::Quaternion& targetRot, float dt,
                                   engine::Vector3& resultPos, engine::Quaternion& resultRot) {
  float t = 0.0f;
  if (_mode == BLEND_MODE_TARGET_ZOOM_IN) {
    // Only the start is fixed here; the end is renewed on every step, so the blend tracks a moving
    // target.
    if (_passedTime <= 0.0f) _startPos = targetPos - (targetRot * engine::Vector3::Forward()) * 0.5f;
    _endPos = targetPos;
    _startRot = _endRot = targetRot;
    _passedTime += dt * _speed;
    t = _passedTime;
  } else if (_mode == BLEND_MODE_LERP) {
    _passedTime += dt * _speed;
    t = MirelTweenUtil::EaseInExpo(0.0f, 1.0f, _passedTime);
  }
  // A step past 1 lands on the end pose, not beyond it.
  const float k = std::clamp(t, 0.0f, 1.0f);
  resultPos = _startPos + (_endPos - _startPos) * k;
  resultRot = engine::Quaternion::Lerp(_startRot, _endRot, k);
  return _passedTime >= 1.0f;
}
