#pragma once

#include <algorithm>
#include <memory>
#include <string>

#include "engine/timeline/ClipBehaviour.h"

namespace engine {

// A clip on a track: where it starts and how long it lasts on the
// timeline's clock, the kind of asset it plays, and what runs while inside.
// Its weight rises linearly from 0 to 1 over its ease-in and falls back to
// 0 over its ease-out (1 throughout without them).
struct TimelineClip {
  std::string displayName;
  double start = 0.0;
  double duration = 0.0;
  std::string assetType;
  std::shared_ptr<ClipBehaviour> behaviour;
  double easeInDuration = 0.0;
  double easeOutDuration = 0.0;

  double end() const { return start + duration; }
  // The weight at a local time of the clip.
  float WeightAt(double localTime) const {
    double w = 1.0;
    if (easeInDuration > 0.0 && localTime < easeInDuration) w = localTime / easeInDuration;
    const double left = duration - localTime;
    if (easeOutDuration > 0.0 && left < easeOutDuration) w = std::min(w, left / easeOutDuration);
    return static_cast<float>(std::clamp(w, 0.0, 1.0));
  }
};

}  // namespace engine
