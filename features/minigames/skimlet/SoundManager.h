#pragma once

#include <string_view>
#include <vector>

#include "engine/core/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

// The skimlet game's sounds, one instance: the audio sources of its
// children, each named by the object that carries it.
class SoundManager : public engine::Behaviour {
 public:
  static SoundManager* Instance();

  // Plays or stops every source whose object has that name; an unknown name
  // does nothing.
  void PlaySound(std::string_view name);
  void StopSound(std::string_view name);
  void StopAllSound();
  void SoundAllMute();
  void SoundAllOn();
  void BGSoundSpeedOn();
  void BGSoundSpeedOff();
  // Whether a source of that name plays.
  bool IsPlaying(std::string_view name) const;

  std::vector<engine::Ref<engine::AudioSource>> sources;

 private:
  void Awake() override;
};
