#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Vector3.h"
#include "sdk/audio/AudioTypes.h"

namespace sdk::audio {

class EventDescription;

// One playing (or ready) copy of an event. State is real and advances
// with the audio system's update on real time:
// - start: Starting until the next update, then Playing (from position 0);
// - stop with fade-out: Stopping for the fade time, then Stopped; an
//   immediate stop: Stopped at once;
// - the timeline position advances while Playing (not while paused); an
//   event with a length stops by itself at its end;
// - release: the instance goes once it is stopped (at once when it is).
// Calls on a released-and-gone instance do nothing (isValid false).
class EventInstance : public std::enable_shared_from_this<EventInstance> {
 public:
  EventInstance(EventDescription* description, int handle);

  bool isValid() const { return description_ != nullptr; }
  EventDescription* description() const { return description_; }
  PlaybackState getPlaybackState() const { return state_; }
  void start();
  void stop(StopMode mode);
  void release();
  bool released() const { return released_; }

  // Milliseconds.
  int getTimelinePosition() const { return static_cast<int>(positionSeconds_ * 1000.0 + 1e-6); }
  void setTimelinePosition(int milliseconds);
  bool getPaused() const { return paused_; }
  void setPaused(bool paused) { paused_ = paused; }
  float getVolume() const { return volume_; }
  void setVolume(float volume) { volume_ = volume < 0 ? 0 : volume; }
  // Unknown names are refused (false) and keep nothing.
  bool setParameterByName(std::string_view name, float value);
  // 0 and false for unknown names.
  bool getParameterByName(std::string_view name, float& value) const;
  void set3DAttributes(engine::Vector3 position) { position_ = position; }
  engine::Vector3 position() const { return position_; }
  void setUserData(void* data) { userData_ = data; }
  void* userData() const { return userData_; }
  // min and max distance overrides.
  void setDistanceOverride(float minDistance, float maxDistance) {
    minDistance_ = minDistance;
    maxDistance_ = maxDistance;
  }
  float minDistance() const { return minDistance_; }
  float maxDistance() const { return maxDistance_; }
  // Called with the new state when the instance starts playing or stops.
  void setCallback(std::function<void(PlaybackState)> callback) { callback_ = std::move(callback); }

  // Playing, not paused, with volume, and its bus heard.
  bool IsAudible() const;

  // The audio system's update.
  void Advance(double seconds, double fadeSeconds);
  // The description goes: the instance is no longer valid.
  void Invalidate() { description_ = nullptr; }
  int handle() const { return handle_; }

 private:
  void Enter(PlaybackState state);

  EventDescription* description_;
  int handle_;
  PlaybackState state_ = PlaybackState::Stopped;
  double positionSeconds_ = 0.0;
  double stoppingFor_ = 0.0;
  bool paused_ = false;
  bool released_ = false;
  float volume_ = 1.0f;
  std::map<std::string, float, std::less<>> parameters_;
  engine::Vector3 position_;
  void* userData_ = nullptr;
  float minDistance_ = -1.0f;
  float maxDistance_ = -1.0f;
  std::function<void(PlaybackState)> callback_;
};

}  // namespace sdk::audio
