#include "features/worldmap/floorinfo/WorldmapItemSlots.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/TooltipsFace.h"
#include "ui/framework/UiParts.h"

void WorldmapItemSlots::Rebuild(engine::SceneObject* area, const Items& items, InvenItemIconPreset preset,
                                const engine::Ref<engine::SceneObject>& tooltipAnchor) {
  for (const engine::Ref<engine::SceneObject>& slot : _slots) {
    if (engine::SceneObject* object = slot.Get()) engine::SceneObject::Destroy(object);
  }
  _slots.clear();
  if (!area) return;
  const float left = -0.5f * _slotSize * static_cast<float>(_slotsPerLine - 1);
  for (int i = 0; i < static_cast<int>(items.size()); ++i) {
    const float x = left + _slotSize * static_cast<float>(i % _slotsPerLine);
    const float y = -_slotSize * static_cast<float>(i / _slotsPerLine);
    engine::SceneObject* slot = UiParts::Rect(area->transform(), "slot", {_slotSize - 4, _slotSize - 4}, {x, y});
    _slots.emplace_back(slot);
    if (const auto& item = items[static_cast<std::size_t>(i)]) Fill(*slot, *item, preset, tooltipAnchor);
  }
}

void WorldmapItemSlots::Fill(engine::SceneObject& slot, const KVNFCopyClass::InvenItem& item,
                             InvenItemIconPreset preset, const engine::Ref<engine::SceneObject>& tooltipAnchor) const {
  engine::SceneObject* icon = UiParts::Rect(slot.transform(), "icon", {_slotSize - 4, _slotSize - 4});
  ItemsFace& items = ItemsFace::Get();
  items.SetInvenItemData(*icon, item, preset, false, false);
  engine::Ref<engine::SceneObject> anchor = tooltipAnchor;
  items.SetInvenItemClickListener(*icon, [anchor](bool isOn) {
    if (!isOn) return false;
    TooltipsFace& tooltips = TooltipsFace::Get();
    tooltips.ClearTooltipPosition();
    if (engine::SceneObject* at = anchor.Get()) tooltips.SetTooltipPosition(at->transform()->position());
    return true;
  });
  items.SetInvenItemUseTooltip(*icon, true);
}
