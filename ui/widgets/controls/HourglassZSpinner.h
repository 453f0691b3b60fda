#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Transform;
}

// An hourglass that spins or flips about z while the client waits.
class HourglassZSpinner : public engine::Behaviour {
 public:
  enum class SpinStyle { Continuous = 0, FlipWithPause = 1, ElasticFlip = 2 };

  engine::Ref<engine::Transform> target;
  bool useUnscaledTime = true;
  SpinStyle style = SpinStyle::FlipWithPause;
  float rpm = 20.0f;
  float wobbleDegrees = 4.0f;
  float wobbleHz = 2.0f;
  float flipDuration = 0.5f;
  float pauseMin = 0.3f;
  float pauseMax = 0.6f;
  float overshoot = 12.0f;
  // Ease-in-out curves from (0, 0) to (1, 1).
  std::function<float(float)> ease = &SmoothStep;
  std::function<float(float)> pauseEase = &SmoothStep;

  void SetZ(float z);
  static float NormalizeAngle(float z);
  // The nearest multiple of 180 of the normalised angle, halves to the even
  // multiple: 0, 180 or 360.
  static float Snap180(float z);
  static float SmoothStep(float t);

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  engine::Transform* Target();
  float CurrentZ();
  float Delta() const;
  float Clock() const;
  engine::Routine FlipLoop();

  float _accum = 0.0f;
  engine::RoutineHandle _routine;
};
