#pragma once

#include <memory>
#include <string>

#include "engine/timeline/ClipBehaviour.h"

namespace engine {

// A clip on a track: where it starts and how long it lasts on the
// timeline's clock, the kind of asset it plays, and what runs while inside.
struct TimelineClip {
  std::string displayName;
  double start = 0.0;
  double duration = 0.0;
  std::string assetType;
  std::shared_ptr<ClipBehaviour> behaviour;

  double end() const { return start + duration; }
};

}  // namespace engine
