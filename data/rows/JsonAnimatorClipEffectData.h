#pragma once

#include <cstdint>
#include <string>

// Authoring record: the effect of an animation event.
class JsonAnimatorClipEffectData {
 public:
  std::string socketName;
  std::string effectPathName;
  std::int32_t effectSec = 0;
  std::int32_t skillEffectTargetType = 0;
  std::int32_t skillEffectRotateType = 0;
};
