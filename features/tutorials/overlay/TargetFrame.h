#pragma once

namespace engine {
class RectTransform;
}

// Lays a frame over a tutorial target: centred on the target's rectangle
// whatever its pivot, as large as the target at its own scale plus a margin.
class TargetFrame {
 public:
  static void Cover(engine::RectTransform& frame, const engine::RectTransform& target, float margin);
};
