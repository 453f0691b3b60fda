/*
 * Opens tooltips for items lying in storage and carries out their equip and move events. Equipment
 * gets the twin with the equipped item on the left, an orb the twin alone, and a material or
 * consumable the single tooltip. Equip and Move search the depository inventory by id and then act
 * through the installed callbacks.
 */
#include "features/tooltips/controls/ToolTipControl_FromStorage.h"

#include "data/rows/GameItemData.h"
#include "features/tooltips/controls/StorageTooltips.h"
#include "features/tooltips/single/ItemSingleTooltip.h"
#include "features/tooltips/twin/ItemDetailTwinTooltip.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/InvenType.h"
#include "services/ItemsFace.h"

namespace {

using Define::Inventory::kDepositoryInven;

}  // namespace

void ToolTipControl_FromStorage::OpenTooltip(const Item& item, const Item& equippedItem, engine::Transform* /*parent*/,
                                             bool /*isDisableButtons*/) {
  if (!item || !item->itemData()) return;
  const std::string tab = item->GetSecondTabName();
  if (IsEquipment(tab)) {
    ItemDetailTwinTooltip& twin = ClearedTwin()
                                      .SetEnableLockItemBtn(true, kDepositoryInven)
                                      .SetLeftInvenItem(equippedItem)
                                      .SetLeftEventCallBack(EventEntry())
                                      .SetRightInvenItem(item)
                                      .SetRightEventCallBack(EventEntry())
                                      .SetMoveButton()
                                      .SetExtraInsideArea(_extraInsideAreaList)
                                      .SetCloseEventCallBack(_setAllTogglesOffEvent);
    // The move button is offered for all equipment, the equip button only if the weapon check
    // passes, so it is added after the chain and before Show.
    if (IsEquipAbleWeapon(*item->itemData())) twin.SetEquipButton();
    twin.Show();
  } else if (tab == "orb") {
    ClearedTwin()
        .SetRightInvenItem(item)
        .SetEnableLockItemBtn(true, kDepositoryInven)
        .SetRightEventCallBack(EventEntry())
        .SetExtraInsideArea(_extraInsideAreaList)
        .SetMoveButton()
        .SetCloseEventCallBack(_setAllTogglesOffEvent)
        .Show();
  } else if (StorageTooltips::IsStackTab(tab)) {
    auto entry = EventEntry();
    ItemSingleTooltip* single = &Single();
    // The handler holds its own copies of entry and item, so both last as long as the button does.
    // The Move event goes out first, then the tooltip hides, even if entry did nothing because the
    // control is gone.
    StorageTooltips::OpenMoveSingle(*single, item, _showToolTipPosition, _extraInsideAreaList, _setAllTogglesOffEvent,
                                    [entry, item, single] {
                                      entry(UIItemTooltipEventType::Move, item->Id());
                                      single->Hide();
                                    });
  }
}

// Anything but a weapon passes. A weapon needs the storage panel; in NORMAL mode any weapon
// passes, and in another mode it must share its itemtype with the equipped normal weapon. With
// type A equipped, a stored A gets the button and a B doesn't.
bool ToolTipControl_FromStorage::IsEquipAbleWeapon(const GameItemData& itemData) {
  if (itemData.sort.str() != "weapon") return true;
  ItemsFace& items = ItemsFace::Get();
  if (!items.HasItemStoragePanel()) return false;
  if (items.ItemStorageEquipMode() == static_cast<int>(EquipmentMode::NORMAL)) return true;
  const auto weapon = items.GetEquippedNormalWeapon();
  const auto weaponData = weapon ? weapon->itemData() : nullptr;
  // With no normal weapon equipped, or no data for it, there is nothing to match and the answer is
  // false.
  return weaponData && weaponData->itemtype.str() == itemData.itemtype.str();
}

void ToolTipControl_FromStorage::Equip(std::int64_t itemInstanceID) {
  if (const Item item = FindItemIn(kDepositoryInven, itemInstanceID); item && EquipCallback) EquipCallback(item, EquipMode);
}

// Moves the whole stack: the count is read from the record at the time of the press, so a stack of
// 50 asks for 50.
void ToolTipControl_FromStorage::Move(std::int64_t itemInstanceID) {
  if (const Item item = FindItemIn(kDepositoryInven, itemInstanceID); item && ChangeToInvenCallback) {
    ChangeToInvenCallback(item->Id(), item->Count());
  }
}
