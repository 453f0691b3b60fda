/*
 * Looks clips up by name and records the requested name as playing, known or not.
 */
#include "features/minigames/fishing/FishClipAnimation.h"

FishClipAnimation::Clip* FishClipAnimation::Find(const std::string& name) {
  const auto it = clips.find(name);
  return it == clips.end() ? nullptr : &it->second;
}

void FishClipAnimation::CrossFade(const std::string& name) { playing_ = name; }
