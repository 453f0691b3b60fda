#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace UI::AnimationEvent {

// Plays a sound when a template's animation event asks for it.
class UIAnimationSound : public engine::Behaviour {
 public:
  std::string _soundPath;

  void OnPlay();
  void OnPlayByPath(const std::string& path);
};

}  // namespace UI::AnimationEvent
