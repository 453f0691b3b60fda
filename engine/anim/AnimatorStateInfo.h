#pragma once

#include <string>

namespace engine {

// One layer's state as an animator reports it: its name, clip length and
// loop flag (from the animator's clip source), when it started on the
// scaled clock, and its normalised time: 0 at the start, 1 after one length,
// growing on past 1 (the integer part counts the loops).
struct AnimatorStateInfo {
  std::string name;
  float length = 0.0f;
  bool loop = false;
  double startTime = 0.0;
  float normalizedTime = 0.0f;

  bool IsName(const std::string& state) const { return !name.empty() && name == state; }
};

}  // namespace engine
