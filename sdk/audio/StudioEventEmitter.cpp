#include "sdk/audio/StudioEventEmitter.h"

#include "engine/core/Transform.h"
#include "sdk/audio/AudioStudio.h"
#include "sdk/audio/EventDescription.h"
#include "sdk/audio/EventInstance.h"

namespace sdk::audio {

void StudioEventEmitter::Play() {
  if (instance_ && instance_->isValid() && !instance_->description()->isOneshot()) {
    instance_->stop(StopMode::Immediate);
  } else {
    if (instance_) instance_->release();
    instance_ = AudioStudio::CreateInstance(eventPath);
  }
  if (!instance_) return;
  instance_->setVolume(volume_);
  if (overrideAttenuation) instance_->setDistanceOverride(overrideMinDistance, overrideMaxDistance);
  instance_->set3DAttributes(transform()->position());
  instance_->start();
}

void StudioEventEmitter::Stop() {
  if (instance_) instance_->stop(allowFadeout ? StopMode::AllowFadeOut : StopMode::Immediate);
}

bool StudioEventEmitter::IsPlaying() const {
  if (!instance_ || !instance_->isValid()) return false;
  const PlaybackState s = instance_->getPlaybackState();
  return s != PlaybackState::Stopped && s != PlaybackState::Stopping;
}

void StudioEventEmitter::SetVolume(float volume) {
  volume_ = volume < 0 ? 0 : volume;
  if (instance_) instance_->setVolume(volume_);
}

void StudioEventEmitter::Start() {
  if (playOnStart) Play();
}

void StudioEventEmitter::LateUpdate() {
  if (instance_ && instance_->isValid() && instance_->description()->is3D())
    instance_->set3DAttributes(transform()->position());
}

void StudioEventEmitter::OnDestroy() {
  if (!instance_) return;
  if (stopOnDestroy) Stop();
  instance_->release();
  instance_.reset();
}

}  // namespace sdk::audio
