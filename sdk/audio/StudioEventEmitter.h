#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"

namespace sdk::audio {

class EventInstance;

// Plays one event at its object: on Start when asked, stopped when the
// component is destroyed when asked; a 3D event follows the object's
// position each frame. Play restarts the event (a one-shot gets a fresh
// instance); an unknown path plays nothing.
class StudioEventEmitter : public engine::Behaviour {
 public:
  std::string eventPath;
  bool playOnStart = false;
  bool stopOnDestroy = true;
  bool allowFadeout = true;
  bool overrideAttenuation = false;
  float overrideMinDistance = 1.0f;
  float overrideMaxDistance = 20.0f;

  void Play();
  void Stop();
  bool IsPlaying() const;
  // Kept for the next instances too.
  void SetVolume(float volume);
  float volume() const { return volume_; }
  EventInstance* instance() const { return instance_.get(); }

 protected:
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<EventInstance> instance_;
  float volume_ = 1.0f;
};

}  // namespace sdk::audio
