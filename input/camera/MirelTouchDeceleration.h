#pragma once

// The touch inertia of a camera angle: while a finger drags the value its
// velocity follows the drag; after the release the value coasts on and
// slows down. Values come back modulo 360 with their sign.
class MirelTouchDeceleration {
 public:
  MirelTouchDeceleration() = default;
  MirelTouchDeceleration(float decelerationRate, float velocitySpeed, float maxVelocity)
      : _decelerationRate(decelerationRate), _velocitySpeed(velocitySpeed), _maxVelocity(maxVelocity) {}

  // Once per frame, on the unscaled frame time.
  float ManualLateUpdate(float value);
  float ManualLateUpdate(float value, float dt);

  void SetIsTouching(bool value) { _isTouching = value; }
  void SetDecelerationRate(float value) { _decelerationRate = value; }
  void SetVelocitySpeed(float value) { _velocitySpeed = value; }
  void SetMaxVelocity(float value) { _maxVelocity = value; }
  float Velocity() const { return _velocity; }

 private:
  bool _isTouching = false;
  float _prevValue = 0.0f;
  float _decelerationRate = 0.135f;
  float _velocity = 0.0f;
  float _velocitySpeed = 10.0f;
  float _maxVelocity = 9999.0f;
};
