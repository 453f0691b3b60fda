/*
 * Turns the time since the cycle began into a rotation for the target, frame by frame, and starts
 * the next cycle once shake and rest are over.
 */
#include "features/quests/mission/MissionChestShake.h"

#include <cmath>

#include "core/MirelClock.h"
#include "engine/core/Transform.h"

namespace {

constexpr float kKeyAngles[MissionChestShake::kKeys] = {0.0f, 20.0f, -15.0f, 10.0f, 0.0f};

}  // namespace

void MissionChestShake::Start(engine::Transform* target) {
  _target = target;
  _cycleStart = MirelClock::RealtimeSinceStartup();
  _running = true;
}

void MissionChestShake::Stop() { _running = false; }

bool MissionChestShake::RotationAt(float t, const engine::Quaternion& current, engine::Quaternion& rotation) {
  if (t >= kShakeSeconds + kRestSeconds) return false;
  if (t > kShakeSeconds) {
    rotation = engine::Quaternion::Identity();
    return true;
  }
  // At t = 0.2, b is 0.1 / (1/15) = 1.5: key 1, halfway from the current rotation to +20 degrees.
  // Two seconds bring b to 15, three passes over the five keys.
  const float b = (t / kShakeSeconds) / kStepRate;
  const float whole = std::floor(b);
  const int key = static_cast<int>(whole) % kKeys;
  rotation = engine::Quaternion::LerpUnclamped(current, engine::Quaternion::Euler(0, 0, kKeyAngles[key]), b - whole);
  return true;
}

void MissionChestShake::Step() {
  engine::Transform* target = _target.Get();
  if (!_running || !target) return;
  const float now = MirelClock::RealtimeSinceStartup();
  engine::Quaternion rotation;
  if (!RotationAt(now - _cycleStart, target->localRotation(), rotation)) {
    // Counts from this frame, so time past the 2.5 seconds is dropped.
    _cycleStart = now;
    return;
  }
  target->SetLocalRotation(rotation);
}
