#pragma once

namespace engine {

// Render queues drawn by a pass, both bounds included.
struct RenderQueueRange {
  int lowerBound = 0;
  int upperBound = 5000;

  static constexpr RenderQueueRange all() { return {0, 5000}; }
  static constexpr RenderQueueRange opaque() { return {0, 2500}; }
  static constexpr RenderQueueRange transparent() { return {2501, 5000}; }
  constexpr bool Contains(int queue) const { return lowerBound <= queue && queue <= upperBound; }
};

}  // namespace engine
