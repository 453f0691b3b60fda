#pragma once

namespace engine {
class Slider;
class Text;
}  // namespace engine

// The gauges of the mission window: the count text "{cur} / {max}" and the
// fill cur / max held within 0 and 1; a maximum of 0 shows an empty gauge.
class MissionGauge {
 public:
  static float Fill(int cur, int max);
  // Either part may be missing.
  static void Set(engine::Text* count, engine::Slider* slider, int cur, int max);
};
