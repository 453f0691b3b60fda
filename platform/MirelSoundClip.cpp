/*
 * Guards one sound instance: Unload and Release drop the handle after releasing it, so a repeated
 * call finds the clip invalid and does nothing.
 */
#include "platform/MirelSoundClip.h"

#include "sdk/audio/EventInstance.h"

bool MirelSoundClip::IsValid() const { return _instance && _instance->isValid(); }

bool MirelSoundClip::IsState(sdk::audio::PlaybackState state) {
  // An invalid clip matches no state, not even Stopped, and keeps the last state read.
  if (!IsValid()) return false;
  _playbackState = _instance->getPlaybackState();
  return _playbackState == state;
}

void MirelSoundClip::Unload() {
  if (!IsValid()) return;
  _instance->stop(sdk::audio::StopMode::AllowFadeOut);
  _instance->setUserData(nullptr);
  _instance->release();
  _instance.reset();
}

void MirelSoundClip::Release() {
  if (!IsValid()) return;
  _instance->release();
  _instance.reset();
}
