#include "engine/core/AudioSource.h"

namespace engine {

void AudioSource::Play() {
  if (!isActiveAndEnabled()) return;
  playing_ = true;
}

}  // namespace engine
