/*
 * Works out how loud a source is heard, as a mix of a plain part and a part that Attenuation
 * scales by the distance to the active listener.
 */
#include "engine/core/AudioSource.h"

#include <algorithm>

#include "engine/core/AudioListener.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace engine {

void AudioSource::Play() {
  if (!isActiveAndEnabled()) return;
  playing_ = true;
}

float AudioSource::Attenuation(float distance) const {
  const float near = std::max(0.0f, minDistance);
  if (distance <= near) return 1.0f;
  if (rolloffMode == RolloffMode::Linear) {
    const float span = maxDistance - near;
    // With distances 1 to 3, a distance of 2 gives (3 - 2) / 2 = 0.5; without a span, sound stops
    // right past minDistance.
    return span <= 0.0f ? 0.0f : std::clamp((maxDistance - distance) / span, 0.0f, 1.0f);
  }
  // Beyond maxDistance it fades no further.
  return near / std::min(distance, std::max(maxDistance, near));
}

float AudioSource::HeardVolume() const {
  if (!isPlaying() || mute) return 0.0f;
  const float blend = std::clamp(spatialBlend, 0.0f, 1.0f);
  float placed = 0.0f;
  if (blend > 0.0f) {
    if (const AudioListener* listener = AudioListener::active()) {
      placed = Attenuation(Vector3::Distance(listener->transform()->position(), transform()->position()));
    }
  }
  // Volume 0.8, blend 0.5 and placed 0.5 give 0.8 * (0.5 + 0.25) = 0.6.
  return volume * ((1.0f - blend) + blend * placed);
}

}  // namespace engine
