/*
 * Turns a transform about z in one of two ways: Update spins it steadily in the Continuous style,
 * and the FlipLoop routine does half turns with pauses in the others. OnEnable chooses between
 * them, so set the style before enabling.
 */
#include "ui/widgets/controls/HourglassZSpinner.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"

namespace {

constexpr float kPi = 3.14159265358979f;

// Gives a turn within -180 to 180: from 350 to 10, -340 becomes 20.
float ShortestTurn(float from, float to) {
  float d = std::fmod(to - from, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d < -180.0f) d += 360.0f;
  return d;
}

}  // namespace

float HourglassZSpinner::SmoothStep(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

engine::Transform* HourglassZSpinner::Target() {
  engine::Transform* t = target.Get();
  return t ? t : sceneObject()->transform();
}

float HourglassZSpinner::CurrentZ() { return Target()->eulerAngles().z; }

void HourglassZSpinner::SetZ(float z) {
  engine::Transform* t = Target();
  const engine::Vector3 e = t->eulerAngles();
  t->SetEulerAngles({e.x, e.y, z});
}

float HourglassZSpinner::NormalizeAngle(float z) {
  float a = std::fmod(z, 360.0f);
  if (a < 0.0f) a += 360.0f;
  return a;
}

float HourglassZSpinner::Snap180(float z) {
  return std::nearbyint(NormalizeAngle(z) / 180.0f) * 180.0f;
}

float HourglassZSpinner::Delta() const {
  return useUnscaledTime ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
}

float HourglassZSpinner::Clock() const {
  return static_cast<float>(useUnscaledTime ? engine::Time::unscaledTime() : engine::Time::time());
}

void HourglassZSpinner::OnEnable() {
  // Stops the earlier loop, so that two never write the angle at once.
  if (_routine.IsRunning()) StopRoutine(_routine);
  _routine = {};
  if (style == SpinStyle::Continuous) {
    _accum = CurrentZ();
    return;
  }
  _routine = StartRoutine(FlipLoop());
}

void HourglassZSpinner::Update() {
  if (style != SpinStyle::Continuous) return;
  // One turn a minute is 6 degrees a second, so 20 rpm gives 120. The wobble below stays out of
  // the sum and cannot drift.
  _accum += Delta() * rpm * 6.0f;
  SetZ(_accum + wobbleDegrees * std::sin(2.0f * kPi * wobbleHz * Clock()));
}

engine::Routine HourglassZSpinner::FlipLoop() {
  float base = Snap180(CurrentZ());
  while (isActiveAndEnabled()) {
    const float goal = base + 180.0f;
    // Keeps a zero duration from dividing by zero.
    const float duration = std::max(flipDuration, 0.0001f);
    const float turn = ShortestTurn(base, goal);
    float t = 0.0f;
    while (true) {
      t = std::clamp(t + Delta() / duration, 0.0f, 1.0f);
      float z = base + std::clamp(ease ? ease(t) : t, 0.0f, 1.0f) * turn;
      if (style == SpinStyle::ElasticFlip && overshoot > 0.0f) {
        // Maps the last quarter of the flip to 0..1. At t = 0.875, d is 0.5 and an overshoot of 12
        // adds 6 degrees; at the end it adds nothing.
        const float d = std::min((t - 0.75f) * 4.0f, 1.0f);
        if (d > 0.0f) z += overshoot * std::sin(kPi * d) * (1.0f - (3.0f * d * d - 2.0f * d * d * d));
      }
      SetZ(z);
      co_await engine::NextFrame();
      if (t >= 1.0f) break;
    }
    const float wait = engine::Random::Range(pauseMin, pauseMax);
    float timer = 0.0f;
    while (timer < wait) {
      timer += Delta();
      const float p = wait > 0.0f ? std::clamp(timer / wait, 0.0f, 1.0f) : 1.0f;
      // A small shake that fades out over the pause, at most 0.6 degrees for an overshoot of 12.
      SetZ(Snap180(goal) + (1.0f - (pauseEase ? pauseEase(p) : p)) * overshoot * 0.05f *
                               std::sin(10.0f * static_cast<float>(engine::Time::time())));
      co_await engine::NextFrame();
    }
    // Snapping wraps the angle, 360 back to 0, so the base does not grow with each flip.
    base = Snap180(goal);
  }
}
