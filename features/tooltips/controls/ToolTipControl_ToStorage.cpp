/*
 * Opens tooltips for inventory items on the storage screen and turns their clicks into equip,
 * unequip and storage requests. Equipment and orbs use the twin tooltip, whose buttons report
 * through the event entry; stack items use the single tooltip with a move handler built here. Move
 * finds the item by its id and makes its own checks before the screen's callback runs.
 */
#include "features/tooltips/controls/ToolTipControl_ToStorage.h"

#include "features/tooltips/controls/StorageTooltips.h"
#include "features/tooltips/single/ItemSingleTooltip.h"
#include "features/tooltips/twin/ItemDetailTwinTooltip.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/HudFace.h"
#include "services/InvenType.h"

namespace {

using Define::Inventory::kCharInven;

}  // namespace

void ToolTipControl_ToStorage::OpenTooltip(const Item& item, const Item& equippedItem, engine::Transform* /*parent*/,
                                           bool /*isDisableButtons*/) {
  if (!item || !item->itemData()) return;
  const std::string tab = item->GetSecondTabName();
  if (IsEquipment(tab)) {
    ClearedTwin()
        .SetLeftInvenItem(equippedItem)
        .SetLeftEventCallBack(EventEntry())
        .SetRightInvenItem(item)
        .SetRightEventCallBack(EventEntry())
        .SetEnableLockItemBtn(true, kCharInven)
        .SetCloseEventCallBack(_setAllTogglesOffEvent)
        .SetEquipButton()
        .SetMoveButton()
        .SetExtraInsideArea(_extraInsideAreaList)
        .Show();
  } else if (tab == "orb") {
    ClearedTwin()
        .SetRightInvenItem(item)
        .SetRightEventCallBack(EventEntry())
        .SetMoveButton()
        .SetEnableLockItemBtn(true, kCharInven)
        .SetCloseEventCallBack(_setAllTogglesOffEvent)
        .SetExtraInsideArea(_extraInsideAreaList)
        .Show();
  } else if (StorageTooltips::IsStackTab(tab)) {
    auto entry = EventEntry();
    ItemSingleTooltip* single = &Single();
    StorageTooltips::OpenMoveSingle(*single, item, _showToolTipPosition, _extraInsideAreaList, _setAllTogglesOffEvent,
                                    [entry, item, single] {
                                      // An equipped item is refused with a message, and the
                                      // tooltip stays open because the return comes before both
                                      // the move and the Hide.
                                      if (item->equipped()) {
                                        HudFace::Get().OpenTopMessageByKey("chStorage_UI_equip_cancel");
                                        return;
                                      }
                                      entry(UIItemTooltipEventType::Move, item->Id());
                                      single->Hide();
                                    });
  }
}

// An id that finds no item, or a callback that was not set, makes the click do nothing.
void ToolTipControl_ToStorage::Equip(std::int64_t itemInstanceID) {
  if (const Item item = FindItem(itemInstanceID); item && EquipCallback) EquipCallback(item, EquipMode);
}

void ToolTipControl_ToStorage::UnEquip(std::int64_t itemInstanceID) {
  if (const Item item = FindItem(itemInstanceID); item && UnEquipCallback) UnEquipCallback(item);
}

void ToolTipControl_ToStorage::Move(std::int64_t itemInstanceID) {
  const Item item = FindItem(itemInstanceID);
  // ShowType is checked at the time of the move, so a control set to another screen type sends
  // nothing even when the item is found.
  if (!item || ShowType != InventoryControlType::Storage) return;
  // A worn costume is refused with a message of its own, before the callback can see it.
  if (item->IsCostumeEquip()) {
    HudFace::Get().OpenTopMessageByKey("chStorage_cosmetic_Impossible");
    return;
  }
  // The full count goes along with the id, so a stack of 4 is sent as 4; no partial amount can be
  // chosen here.
  if (ChangeToStorageCallback) ChangeToStorageCallback(item->Id(), item->Count());
}
