#pragma once

#include <functional>
#include <memory>
#include <string>

#include "sdk/audio/AudioTypes.h"

namespace sdk::audio {
class EventInstance;
}

// One started layer event or kept 3D instance of the sound manager.
class MirelSoundClip {
 public:
  using Callback = std::function<void(sdk::audio::PlaybackState)>;

  MirelSoundClip(std::string eventName, Callback callback, std::shared_ptr<sdk::audio::EventInstance> instance)
      : _eventName(std::move(eventName)), _callback(std::move(callback)), _instance(std::move(instance)) {}

  bool IsValid() const;
  // The instance is valid and in that state (the state read is kept).
  bool IsState(sdk::audio::PlaybackState state);
  // Stops (allowing fade-out), clears the user data, releases the instance.
  void Unload();
  // Lets the instance play out: released without a stop, the handle cleared.
  void Release();

  std::string _eventName;
  Callback _callback;
  std::shared_ptr<sdk::audio::EventInstance> _instance;
  sdk::audio::PlaybackState _playbackState = sdk::audio::PlaybackState::Stopped;
  int _lastPosition = 0;
};
