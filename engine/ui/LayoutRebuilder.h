#pragma once

namespace engine {

class RectTransform;

// Layout rebuilds. A change marks the topmost rect frame of the chain of
// layout groups above it (its layout root); the roots are rebuilt in the
// canvas update at the end of the frame, parents before children:
// horizontal sizes bottom-up, horizontal placement top-down, then the same
// vertically. ForceRebuildLayoutImmediate does it at once for one root.
class LayoutRebuilder {
 public:
  static void MarkLayoutForRebuild(RectTransform* rect);
  static void ForceRebuildLayoutImmediate(RectTransform* layoutRoot);
  static int pendingCount();
  static bool IsRebuilding();

  // --- engine side ---
  static void RebuildQueued();
  static void Clear();
};

}  // namespace engine
