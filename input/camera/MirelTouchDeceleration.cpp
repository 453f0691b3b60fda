/*
 * Tracks the drag velocity while touched and lets the angle coast after release, relying on one
 * call per frame because each call stores the value for the next.
 */
#include "input/camera/MirelTouchDeceleration.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

float MirelTouchDeceleration::ManualLateUpdate(float value) {
  return ManualLateUpdate(value, static_cast<float>(engine::Time::unscaledDeltaTime()));
}

float MirelTouchDeceleration::ManualLateUpdate(float value, float dt) {
  if (_isTouching) {
    if (dt > 0.0f) {
      _velocity += ((value - _prevValue) / dt - _velocity) * std::clamp(dt * _velocitySpeed, 0.0f, 1.0f);
      _velocity = std::clamp(_velocity, -_maxVelocity, _maxVelocity);
    }
  } else if (_velocity != 0.0f) {
    // At the default rate, a velocity of 100 falls to 13.5 after one second.
    _velocity *= std::pow(_decelerationRate, dt);
    if (std::fabs(_velocity) < 1.0f) _velocity = 0.0f;
    value += _velocity * dt;
  }
  _prevValue = value;
  return std::fmod(value, 360.0f);
}
