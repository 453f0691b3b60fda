#pragma once

namespace engine {

// One effect of a post-processing profile: its settings are kept as set
// and read back (nothing is drawn). An effect counts only while active.
class VolumeComponent {
 public:
  virtual ~VolumeComponent() = default;
  bool active = true;
};

}  // namespace engine
