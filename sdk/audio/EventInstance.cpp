#include "sdk/audio/EventInstance.h"

#include "sdk/audio/AudioStudio.h"
#include "sdk/audio/EventDescription.h"

namespace sdk::audio {

EventInstance::EventInstance(EventDescription* description, int handle)
    : description_(description), handle_(handle) {}

void EventInstance::Enter(PlaybackState state) {
  if (state_ == state) return;
  state_ = state;
  if (callback_ && (state == PlaybackState::Playing || state == PlaybackState::Stopped)) callback_(state);
}

void EventInstance::start() {
  if (!isValid()) return;
  positionSeconds_ = 0.0;
  stoppingFor_ = 0.0;
  Enter(PlaybackState::Starting);
}

void EventInstance::stop(StopMode mode) {
  if (!isValid() || state_ == PlaybackState::Stopped) return;
  if (mode == StopMode::Immediate || state_ == PlaybackState::Starting) {
    Enter(PlaybackState::Stopped);
  } else if (state_ != PlaybackState::Stopping) {
    stoppingFor_ = 0.0;
    Enter(PlaybackState::Stopping);
  }
}

void EventInstance::release() {
  if (isValid()) released_ = true;
}

void EventInstance::setTimelinePosition(int milliseconds) {
  if (!isValid()) return;
  positionSeconds_ = milliseconds < 0 ? 0.0 : milliseconds / 1000.0;
}

bool EventInstance::setParameterByName(std::string_view name, float value) {
  if (!isValid() || !description_->HasParameter(std::string(name))) return false;
  parameters_[std::string(name)] = value;
  return true;
}

bool EventInstance::getParameterByName(std::string_view name, float& value) const {
  value = 0.0f;
  if (!isValid() || !description_->HasParameter(std::string(name))) return false;
  auto it = parameters_.find(name);
  if (it != parameters_.end()) value = it->second;
  return true;
}

bool EventInstance::IsAudible() const {
  if (!isValid() || paused_ || volume_ <= 0.0f) return false;
  if (state_ != PlaybackState::Playing && state_ != PlaybackState::Stopping) return false;
  return AudioStudio::IsBusAudible(description_->info().bus);
}

void EventInstance::Advance(double seconds, double fadeSeconds) {
  if (!isValid()) return;
  switch (state_) {
    case PlaybackState::Starting: Enter(PlaybackState::Playing); break;
    case PlaybackState::Playing:
    case PlaybackState::Sustaining: {
      if (paused_) break;
      positionSeconds_ += seconds;
      const double length = description_->info().lengthSeconds;
      if (length > 0.0 && positionSeconds_ >= length) {
        positionSeconds_ = length;
        Enter(PlaybackState::Stopped);
      }
      break;
    }
    case PlaybackState::Stopping:
      stoppingFor_ += seconds;
      if (stoppingFor_ >= fadeSeconds) Enter(PlaybackState::Stopped);
      break;
    case PlaybackState::Stopped: break;
  }
}

}  // namespace sdk::audio
