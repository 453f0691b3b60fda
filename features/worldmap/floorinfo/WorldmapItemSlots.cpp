/*
 * Draws a list of item entries through a small set of reused slots. Make builds the scroll area,
 * the toggle group and the recycling list; Show stores the entries and restarts the list, which
 * calls Bind for a slot and its index, and Bind leaves the icon's content to Fill. Show before
 * Make only stores the entries, and Make does not list them, so Show has to follow Make.
 */
#include "features/worldmap/floorinfo/WorldmapItemSlots.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ToggleGroup.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/TooltipsFace.h"
#include "ui/framework/RecyclingRows.h"
#include "ui/framework/UiParts.h"

namespace {

constexpr const char* kIconName = "icon";

}  // namespace

void WorldmapItemSlots::Make(engine::SceneObject& area, InvenItemIconPreset preset,
                             engine::Ref<engine::SceneObject> tooltipAnchor) {
  _preset = preset;
  _tooltipAnchor = std::move(tooltipAnchor);
  const engine::RectTransform* rect = engine::RectTransform::Of(&area);
  // An area without a RectTransform gets a list the size of one slot.
  const engine::Vector2 size = rect ? rect->sizeDelta() : engine::Vector2{_slotSize, _slotSize};
  engine::Transform* content = nullptr;
  engine::ScrollRect* scroll =
      UiParts::ListArea(area.transform(), "ScrollView", size, {}, UiParts::Flow::Down, &content);
  _toggleGroup = scroll->sceneObject()->AddComponent<engine::ToggleGroup>();
  _toggleGroup->SetAllowSwitchOff(true);
  engine::SceneObject* slotTemplate = UiParts::Rect(content, "slot", {_slotSize, _slotSize});
  slotTemplate->SetActive(false);
  const float slotSize = _slotSize;
  // The bind callback holds this object's address, so the object must stay where it is once Make
  // has run.
  _cells = RecyclingRows::Vertical<engine::RectTransform>(
      scroll, slotTemplate, [this](int index, engine::RectTransform* slot) { Bind(index, slot); },
      {.clone = [slotSize](engine::Transform* parent) {
        return UiParts::Rect(parent, "slot", {slotSize, slotSize});
      }});
}

void WorldmapItemSlots::Show(Items items) {
  // Stored before MakeList, since Bind reads the entries and their count from here.
  _items = std::move(items);
  if (!_cells) return;
  _cells->MakeList(Count(), 0);
  _cells->SetContentsPosition(0);
}

void WorldmapItemSlots::Bind(int index, engine::RectTransform* slot) const {
  if (!slot || index < 0 || index >= Count()) return;
  const std::shared_ptr<KVNFCopyClass::InvenItem>& item = _items[static_cast<std::size_t>(index)];
  engine::Transform* found = slot->Find(kIconName);
  engine::SceneObject* icon = found ? found->sceneObject() : nullptr;
  if (!item) {
    // A reused slot may still carry the icon of an earlier entry; it is hidden, not destroyed, so
    // the next item bound here can take it again.
    if (icon) icon->SetActive(false);
    return;
  }
  if (!icon) icon = UiParts::Rect(slot, kIconName, {_slotSize - 4, _slotSize - 4});
  icon->SetActive(true);
  Fill(*icon, *item);
}

void WorldmapItemSlots::Fill(engine::SceneObject& icon, const KVNFCopyClass::InvenItem& item) const {
  ItemsFace& items = ItemsFace::Get();
  items.SetInvenItemData(icon, item, _preset, false, false);
  // The listener copies the anchor reference and so does not depend on this object. The old
  // position is cleared first, so if the anchor is gone no earlier position lingers.
  engine::Ref<engine::SceneObject> anchor = _tooltipAnchor;
  items.SetInvenItemClickListener(icon, [anchor](bool isOn) {
    if (!isOn) return false;
    TooltipsFace& tooltips = TooltipsFace::Get();
    tooltips.ClearTooltipPosition();
    if (engine::SceneObject* at = anchor.Get()) tooltips.SetTooltipPosition(at->transform()->position());
    return true;
  });
  items.SetInvenItemUseTooltip(icon, true);
  items.SetInvenItemToggleGroup(icon, _toggleGroup.Get());
}
