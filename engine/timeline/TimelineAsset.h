#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/timeline/TimelineTrack.h"

namespace engine {

// Tracks of clips on one clock. Its duration is the end of its last clip.
struct TimelineAsset {
  std::vector<TimelineTrack> tracks;

  double duration() const {
    double end = 0.0;
    for (const TimelineTrack& t : tracks)
      for (const TimelineClip& c : t.clips) end = std::max(end, c.end());
    return end;
  }

  TimelineTrack* FindTrack(std::string_view name) {
    for (TimelineTrack& t : tracks)
      if (t.name == name) return &t;
    return nullptr;
  }
};

}  // namespace engine
