/*
 * Stores each shake with its start time; IsShaking compares clocks on demand, so nothing runs per
 * frame.
 */
#include "engine/camera/CameraShake.h"

#include "engine/core/Time.h"

namespace engine {

void CameraShake::Play(std::string key, float amplitude, float frequency, float duration) {
  last_ = Shake{std::move(key), amplitude, frequency, duration, Time::time()};
  ++playCount_;
  stopped_ = false;
}

void CameraShake::Stop() { stopped_ = true; }

bool CameraShake::IsShaking() const {
  // The end is exclusive: a duration of 0 never shakes.
  return !stopped_ && Time::time() < last_.startTime + static_cast<double>(last_.duration);
}

}  // namespace engine
