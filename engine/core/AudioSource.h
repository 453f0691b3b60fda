#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace engine {

// A sound played from an object. The headless engine makes no sound: the
// source keeps its clip name and settings and whether it plays. It stops
// when it is disabled or its object is deactivated.
class AudioSource : public Behaviour {
 public:
  std::string clip;
  bool loop = false;
  float volume = 1.0f;
  bool mute = false;
  float pitch = 1.0f;

  // Starts from the beginning (also when playing).
  void Play();
  void Stop() { playing_ = false; }
  // Playing, enabled and on an active object.
  bool isPlaying() const { return playing_ && isActiveAndEnabled(); }

 protected:
  void OnDisable() override { playing_ = false; }

 private:
  bool playing_ = false;
};

}  // namespace engine
