#include "sdk/audio/EventDescription.h"

#include <algorithm>

#include "sdk/audio/EventInstance.h"

namespace sdk::audio {

EventDescription::~EventDescription() {
  for (auto& i : instances_) i->Invalidate();
}

bool EventDescription::HasParameter(const std::string& name) const {
  return std::find(info_.parameters.begin(), info_.parameters.end(), name) != info_.parameters.end();
}

std::shared_ptr<EventInstance> EventDescription::createInstance() {
  instances_.push_back(std::make_shared<EventInstance>(this, nextHandle_++));
  return instances_.back();
}

void EventDescription::releaseAllInstances() {
  for (auto& i : instances_) i->release();
  Advance(0.0, 0.0);
}

void EventDescription::Advance(double seconds, double fadeSeconds) {
  for (auto& i : instances_) i->Advance(seconds, fadeSeconds);
  auto gone = [](const std::shared_ptr<EventInstance>& i) {
    if (!i->released() || i->getPlaybackState() != PlaybackState::Stopped) return false;
    i->Invalidate();
    return true;
  };
  instances_.erase(std::remove_if(instances_.begin(), instances_.end(), gone), instances_.end());
}

}  // namespace sdk::audio
