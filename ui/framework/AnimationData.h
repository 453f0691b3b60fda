#pragma once

#include <functional>
#include <string>

namespace UI::Common {

// What an animation controller plays and whom it tells: the end callback
// when the animation reaches its end, the second one after the end delay.
struct AnimationData {
  std::string context;
  std::string animationName;
  int layer = 0;
  float startNormalizedTime = 0.0f;
  float endDelayTime = 1.0f;
  std::function<void(const std::string&)> animationEndEvent;
  std::function<void(const std::string&)> normalizedTimeEndEvent;

  void Clear() { *this = AnimationData(); }
};

}  // namespace UI::Common
