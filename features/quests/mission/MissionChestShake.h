#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"

namespace engine {
class Transform;
}

// The shake of a chest whose reward waits: two seconds of turns about the
// z axis through the keys 0, +20, -15, +10 and 0 degrees, half a second at
// rest, again, on the shared realtime clock. Step runs once a frame while
// it is on; stopping leaves the rotation where it is (the caller resets it).
class MissionChestShake {
 public:
  static constexpr float kShakeSeconds = 2.0f;
  static constexpr float kRestSeconds = 0.5f;
  static constexpr int kKeys = 5;
  static constexpr float kStepRate = (1.0f / 3.0f) / kKeys;

  void Start(engine::Transform* target);
  void Stop();
  bool IsRunning() const { return _running; }
  void Step();
  // The rotation `t` seconds into a cycle from `current`; none at the
  // cycle's end (a new cycle begins without a rotation that frame).
  static bool RotationAt(float t, const engine::Quaternion& current, engine::Quaternion& rotation);

 private:
  engine::Ref<engine::Transform> _target;
  float _cycleStart = 0;
  bool _running = false;
};
