#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "services/ItemsFace.h"
#include "ui/framework/UICommonScrollView.h"

namespace engine {
class SceneObject;
class ToggleGroup;
}
namespace KVNFCopyClass {
class InvenItem;
}

// The item grids of the world map's info tabs: a vertical scrolling list of
// item slots, as many to a line as the area is wide, only the slots in view
// made and re-bound as the list scrolls. An empty entry shows only the
// slot's frame; an item shows its icon, which opens the single item tooltip
// beside the anchor when tapped.
class WorldmapItemSlots {
 public:
  using Items = std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>>;
  using Cells = UICommonScrollView<engine::RectTransform>;

  explicit WorldmapItemSlots(float slotSize) : _slotSize(slotSize) {}

  // The list over `area` (of the area's size), its items drawn with `preset`.
  void Make(engine::SceneObject& area, InvenItemIconPreset preset, engine::Ref<engine::SceneObject> tooltipAnchor);
  // Shows the entries from the first; none shows an empty list.
  void Show(Items items);
  // The entries the list holds.
  int Count() const { return static_cast<int>(_items.size()); }
  Cells* List() const { return _cells.get(); }
  // The scroll rectangle's toggle group: one slot of the grid on at a time.
  engine::ToggleGroup* ToggleGroup() const { return _toggleGroup.Get(); }

 private:
  void Bind(int index, engine::RectTransform* slot) const;
  void Fill(engine::SceneObject& icon, const KVNFCopyClass::InvenItem& item) const;

  float _slotSize;
  InvenItemIconPreset _preset = InvenItemIconPreset::None;
  engine::Ref<engine::SceneObject> _tooltipAnchor;
  engine::Ref<engine::ToggleGroup> _toggleGroup;
  std::unique_ptr<Cells> _cells;
  Items _items;
};
