/*
 * Fills the orb screen's icons and handles their selection. SetItem asks CheckOrbNotification
 * whether an orb deserves the notice mark, and a selection plays the click sound, opens the
 * tooltip beside the worn item and reports the list change.
 */
#include "features/items/inventory/OrbItemControl.h"

#include "data/rows/GameContentsMapData.h"
#include "data/rows/GameItemEquipSlotData.h"
#include "features/items/inventory/UICommonInvenItemPanelContext.h"
#include "features/items/model/MirelItemQueryManager.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/ItemsFace.h"
#include "services/PlatformFace.h"
#include "services/TutorialsFace.h"
#include "ui/widgets/itemicon/UIInvenItem.h"
#include "util/EngineEventExtensions.h"

void OrbItemControl::SetItem(UIInvenItem& uiItem, const Item& invenItem, UICommonInvenItemPanelContext& context) {
  if (!invenItem) return;
  // The sort is tested first, so other items skip the table lookups.
  const bool notice = invenItem->sort() == "orb" && CheckOrbNotification(*invenItem, context.ItemModel);
  uiItem.SetData(invenItem, InvenItemIconPreset::InventoryNormal, notice, false);
}

void OrbItemControl::HandleItemSelection(UIInvenItem* /*uiInvenItem*/, const Item& invenItem,
                                         UICommonInvenItemPanelContext& context, InventoryTooltipManager* tooltipMgr) {
  EngineEventExtensions::Play(UISoundType::ButtonClick);
  OpenTooltip(tooltipMgr, invenItem, GetEquippedItem(invenItem, 0, &context.EquippedInvenItemList), nullptr, false, {});
  RaiseListChanged(context);
}

// Goes from the item's type to its equip slot, then to the content entry that opens that slot. A
// missing row at any step, or content not yet open, means no notice.
bool OrbItemControl::CheckOrbNotification(const KVNFCopyClass::InvenItem& item, const MirelItemQueryManager* itemModel) {
  const auto row = item.itemData();
  if (!row) return false;
  const auto slot = GameItemEquipSlotData::Find(NullableString(row->itemtype));
  if (!slot) return false;
  const auto contents = GameContentsMapData::FindContentsValue01(NullableString("orbSlot"), slot->slot);
  if (!contents || !TutorialsFace::Get().IsOpenContentsMapData(contents.get())) return false;
  const auto worn = itemModel ? itemModel->GetSameEquipItem(*row) : nullptr;
  // A worn orb is compared by rarity and tier. With no item model, or a match that is not
  // equipped, the slot counts as empty and the result is true.
  if (worn && worn->equipped()) return worn->IsLowGrade(item.rarity(), item.tier());
  return true;
}
