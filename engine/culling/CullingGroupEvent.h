#pragma once

namespace engine {

// A change of one sphere's state: its visibility and its distance band
// (0 nearer than the first boundary, the boundary count beyond the last).
struct CullingGroupEvent {
  int index = 0;
  bool isVisible = false;
  bool wasVisible = false;
  int currentDistance = 0;
  int previousDistance = 0;

  bool hasBecomeVisible() const { return isVisible && !wasVisible; }
  bool hasBecomeInvisible() const { return !isVisible && wasVisible; }
  bool operator==(const CullingGroupEvent&) const = default;
};

}  // namespace engine
