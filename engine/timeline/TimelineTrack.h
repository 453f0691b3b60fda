#pragma once

#include <string>
#include <vector>

#include "engine/timeline/TimelineClip.h"

namespace engine {

// A named track of clips. Its name is also its output's stream name, by
// which a director binds it to an object. Muted tracks are left out of the
// graph the next time it is built.
struct TimelineTrack {
  std::string name;
  std::string type;
  bool muted = false;
  std::vector<TimelineClip> clips;
};

}  // namespace engine
