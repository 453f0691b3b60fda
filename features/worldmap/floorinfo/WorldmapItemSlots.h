#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "services/ItemsFace.h"

namespace engine {
class SceneObject;
}
namespace KVNFCopyClass {
class InvenItem;
}

// The item grids of the world map's info tabs: one slot per entry of a list
// (an empty entry shows only the slot's frame), each item an icon that
// opens the single item tooltip beside the anchor when tapped. The slots
// are made anew for each list; the old ones are destroyed.
class WorldmapItemSlots {
 public:
  using Items = std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>>;

  WorldmapItemSlots(int slotsPerLine, float slotSize) : _slotsPerLine(slotsPerLine), _slotSize(slotSize) {}

  void Rebuild(engine::SceneObject* area, const Items& items, InvenItemIconPreset preset,
               const engine::Ref<engine::SceneObject>& tooltipAnchor);
  const std::vector<engine::Ref<engine::SceneObject>>& Slots() const { return _slots; }

 private:
  void Fill(engine::SceneObject& slot, const KVNFCopyClass::InvenItem& item, InvenItemIconPreset preset,
            const engine::Ref<engine::SceneObject>& tooltipAnchor) const;

  int _slotsPerLine;
  float _slotSize;
  std::vector<engine::Ref<engine::SceneObject>> _slots;
};
