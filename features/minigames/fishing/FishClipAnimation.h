#pragma once

#include <map>
#include <string>

#include "engine/core/Behaviour.h"

// A clip-list animation: named clips with their lengths, each with its
// wrap mode and speed, and the clip it crossfades to. The headless engine
// plays nothing; the component keeps what is set on it.
class FishClipAnimation : public engine::Behaviour {
 public:
  struct Clip {
    float length = 0.0f;
    bool loop = false;
    float speed = 1.0f;
  };

  std::map<std::string, Clip, std::less<>> clips;

  // The clip of that name; null when it has none.
  Clip* Find(const std::string& name);
  void CrossFade(const std::string& name);
  const std::string& playing() const { return playing_; }

 private:
  std::string playing_;
};
