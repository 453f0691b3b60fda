/*
 * Draws an item icon on the cell's own object through ItemsFace and passes its toggle changes to
 * the owner of the list. Show and ShowRow draw the icon, store the index and then register the
 * listener. The owner can answer a toggle with OpenTooltip and use SwitchOffAll once the tooltip
 * closes.
 */
#include "features/dungeons/ui/popups/DungeonItemCell.h"

#include "data/rows/GameItemData.h"
#include "data/rows/RowKeys.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "net/session/model/KVNFCopyImplement.h"
#include "services/TooltipsFace.h"
#include "ui/framework/UiParts.h"

engine::SceneObject* DungeonItemCell::Build(engine::Transform* parent) {
  engine::SceneObject* object = UiParts::Rect(parent, "itemCell", {80, 80}, {0, 0});
  object->AddComponent<DungeonItemCell>();
  return object;
}

void DungeonItemCell::OpenTooltip(const std::shared_ptr<KVNFCopyClass::InvenItem>& item, engine::Transform* anchor,
                                  std::function<void()> onClose) {
  if (!item) return;
  ItemIconTooltipRequest request;
  request.item = item;
  request.onClose = std::move(onClose);
  // The tooltip opens at the strip's own anchor; the shared default
  // position stays as it is.
  TooltipsFace::Get().ShowSingleTooltipAt(request, anchor ? anchor->position() : engine::Vector3{});
}

void DungeonItemCell::OpenRowTooltip(const GameItemData& row, engine::Transform* anchor,
                                     std::function<void()> onClose) {
  // The request takes an item and not a row, so a new one is made with just the row's key copied
  // in.
  auto item = std::make_shared<KVNFCopyClass::InvenItem>();
  KVNFCopyImplement::Copy(item->record(), row.Key);
  OpenTooltip(item, anchor, std::move(onClose));
}

void DungeonItemCell::ShowRow(const GameItemData& row, int index, Toggled onToggle) {
  ItemsFace::Get().SetInvenItemByKey(*sceneObject(), row.Key, row.tier, RowKeys::RarityNumberExact(row.rarity.str()),
                                     0, 0);
  Index = index;
  Listen(std::move(onToggle));
}

void DungeonItemCell::Show(const KVNFCopyClass::InvenItem& item, InvenItemIconPreset preset, int index,
                           Toggled onToggle) {
  ItemsFace& items = ItemsFace::Get();
  engine::SceneObject& icon = *sceneObject();
  items.SetInvenItemData(icon, item, preset, false, false);
  Index = index;
  Listen(std::move(onToggle));
}

void DungeonItemCell::Listen(Toggled onToggle) {
  // The listener holds a Ref, not `this`: a click that comes after the cell is destroyed finds
  // null and does nothing.
  engine::Ref<DungeonItemCell> self(this);
  ItemsFace::Get().SetInvenItemClickListener(*sceneObject(), [self, onToggle = std::move(onToggle)](bool isOn) {
    if (DungeonItemCell* cell = self.Get(); cell && onToggle) onToggle(cell, isOn);
    // False tells the icon not to open a tooltip of its own.
    return false;
  });
}

void DungeonItemCell::SetToggle(bool isOn) { ItemsFace::Get().SetInvenItemToggle(*sceneObject(), isOn); }

void DungeonItemCell::SwitchOffAll(UICommonScrollView<DungeonItemCell>* list, int count) {
  if (!list) return;
  for (int i = 0; i < count; ++i) {
    // An index below `count` may have no cell, so null is skipped.
    if (DungeonItemCell* cell = list->Get(i)) cell->SetToggle(false);
  }
}
