#pragma once

namespace engine {
class Transform;
}
class MirelUseItemSlot;

// The potion quick-slot bar as code: a clipped viewport with the pager, its
// content of kPages pages of kSlotsPerPage slots, each slot with the faces,
// marks, texts, effects and delete button it looks up, and the show and
// hide tween.
class MirelUseItemSlotTemplate {
 public:
  static constexpr int kPages = 2;
  static constexpr int kSlotsPerPage = 4;
  static constexpr float kSlotSize = 80.0f;
  static constexpr float kSlotGap = 5.0f;

  static MirelUseItemSlot* Build(engine::Transform* parent, float x, float y);
  static float PageWidth() { return kSlotsPerPage * (kSlotSize + kSlotGap); }
};
