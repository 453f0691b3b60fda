#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace engine {

// A sound played from an object. The headless engine makes no sound: the
// source keeps its clip name and settings and whether it plays. It stops
// when it is disabled or its object is deactivated.
//
// A source placed in 3D (spatial blend above 0) fades with its distance
// from the active listener: linear roll-off from full volume at
// minDistance to silence at maxDistance, logarithmic as minDistance over
// the distance (no further beyond maxDistance). A spatial blend of 0 is heard alike everywhere.
class AudioSource : public Behaviour {
 public:
  enum class RolloffMode { Logarithmic = 0, Linear = 1 };

  std::string clip;
  bool loop = false;
  float volume = 1.0f;
  bool mute = false;
  float pitch = 1.0f;
  // 0 plain, 1 fully placed in 3D.
  float spatialBlend = 0.0f;
  RolloffMode rolloffMode = RolloffMode::Logarithmic;
  float minDistance = 1.0f;
  float maxDistance = 500.0f;

  // Starts from the beginning (also when playing).
  void Play();
  void Stop() { playing_ = false; }
  // Playing, enabled and on an active object.
  bool isPlaying() const { return playing_ && isActiveAndEnabled(); }
  // How loud the active listener hears it now (0 to volume): 0 while it
  // does not play or is muted; its 3D part is 0 without a listener.
  float HeardVolume() const;
  // The roll-off's factor at a distance from the listener (0 to 1).
  float Attenuation(float distance) const;

 protected:
  void OnDisable() override { playing_ = false; }

 private:
  bool playing_ = false;
};

}  // namespace engine
