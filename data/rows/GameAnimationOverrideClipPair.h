#pragma once

#include <string>

// Authoring record: a clip that an override controller replaces, and its replacement.
class GameAnimationOverrideClipPair {
 public:
  std::string orig;
  std::string target;
};
