#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// Camera shake as a record: the last shake asked for (its key, strength and
// length) and whether it still runs on the scaled clock. Headless the camera
// does not move, so the offsets of every frame are zero.
class CameraShake : public Behaviour {
 public:
  struct Shake {
    std::string key;
    float amplitude = 0.0f;
    float frequency = 0.0f;
    float duration = 0.0f;
    double startTime = 0.0;
  };

  void Play(std::string key, float amplitude, float frequency, float duration);
  void Stop();

  bool IsShaking() const;
  // The last shake played (empty key before the first).
  const Shake& lastShake() const { return last_; }
  int playCount() const { return playCount_; }

  Vector3 positionOffset() const { return Vector3(); }
  Quaternion rotationOffset() const { return Quaternion::Identity(); }

 private:
  Shake last_;
  int playCount_ = 0;
  bool stopped_ = true;
};

}  // namespace engine
