#pragma once

#include <string>

#include "engine/core/Behaviour.h"

// What animation clips call by name to play or stop sounds at the animated
// object, with the event's own distances.
class MirelAnimationAudioEvent : public engine::Behaviour {
 public:
  void soundEvent(const std::string& eventId) { OnSound(eventId); }
  void OnSound(const std::string& param);
  void OnStopSound(const std::string& param);
};
