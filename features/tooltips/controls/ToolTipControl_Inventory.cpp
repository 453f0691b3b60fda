/*
 * Picks a tooltip for an inventory item by its second tab name, fills it in and later handles the
 * button clicks. OpenTooltip hands the item to one of four openers, which set up the shared twin
 * or single tooltip and show it as their last step. Use, Equip and UnEquip receive only an id and
 * look the item up again before they run the screen's callbacks. A tab outside the four groups
 * opens nothing, and an id that finds no item is ignored.
 */
#include "features/tooltips/controls/ToolTipControl_Inventory.h"

#include <string>

#include "data/rows/GameItemData.h"
#include "features/tooltips/ItemEnable.h"
#include "features/tooltips/detail/ToolTipShortCutFlags.h"
#include "features/tooltips/single/ItemSingleTooltip.h"
#include "features/tooltips/twin/ItemDetailTwinTooltip.h"
#include "net/session/model/DEZExtensions.h"
#include "net/session/model/ItemTypeRules.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/InvenType.h"
#include "services/ItemsFace.h"
#include "services/StringsFace.h"

namespace {

using Define::Inventory::kCharInven;

bool IsStackTab(const std::string& tab) {
  return tab == "material" || tab == "consume" || tab == "rawmaterial" || tab == "contentsMaterial";
}

bool IsHousingTab(const std::string& tab) {
  return tab == "land" || tab == "house" || tab == "furniture" || tab == "landscape";
}

}  // namespace

void ToolTipControl_Inventory::OpenTooltip(const Item& item, const Item& equippedItem, engine::Transform* parent,
                                           bool /*isDisableButtons*/) {
  if (!item) return;
  const std::string tab = item->GetSecondTabName();
  const bool buttons = !ItemsFace::Get().IsInventoryMultiSelect();
  if (IsEquipment(tab)) {
    OpenEquipment(item, equippedItem, parent, buttons);
  } else if (tab == "orb") {
    OpenOrb(item);
  } else if (IsStackTab(tab)) {
    OpenStack(item, parent, buttons);
  } else if (IsHousingTab(tab)) {
    OpenHousing(item, buttons);
  }
}

void ToolTipControl_Inventory::OpenEquipment(const Item& item, const Item& equippedItem, engine::Transform* parent,
                                             bool buttons) {
  // In look mode an accessory has its buttons disabled; other equipment keeps them enabled in
  // either mode.
  const bool look = ItemsFace::Get().InventoryEquipMode() == static_cast<int>(EquipmentMode::LOOK);
  ItemDetailTwinTooltip& twin = Twin().ClearContext(true);
  twin.SetParent(parent)
      .SetTooltipPosition(_showToolTipPosition)
      .SetExtraInsideArea(_extraInsideAreaList)
      .SetRightInvenItem(item)
      .SetEnableLockItemBtn(true, kCharInven)
      .SetCloseEventCallBack(_setAllTogglesOffEvent)
      .SetRightEventCallBack(EventEntry())
      .SetButtonDisable(item->GetSecondTabName() == "accessory" && look);
  // The equipped item is set on the left for comparison, unless it is the opened item itself: ids
  // 1 and 2 fill both sides, ids 1 and 1 only the right.
  if (equippedItem && equippedItem->Id() != item->Id()) twin.SetLeftInvenItem(equippedItem);
  if (buttons) {
    twin.SetEquipButton().SetDisassembleButton(IsLockDisassemble).SetShortCutButton(ToolTipShortCutFlags::ALL, nullptr);
  }
  twin.Show();
}

void ToolTipControl_Inventory::OpenOrb(const Item& item) {
  ClearedTwin()
      .SetExtraInsideArea(_extraInsideAreaList)
      .SetRightInvenItem(item)
      .SetEnableLockItemBtn(true, kCharInven)
      .SetCloseEventCallBack(_setAllTogglesOffEvent)
      .SetShortCutButton(ToolTipShortCutFlags::ALL, nullptr)
      .Show();
}

void ToolTipControl_Inventory::OpenStack(const Item& item, engine::Transform* parent, bool buttons) {
  ItemSingleTooltip& single = Single().ClearContext(true);
  single.SetParent(parent)
      .SetPosition(_showToolTipPosition, false)
      .SetExtraInsideArea(_extraInsideAreaList)
      .SetInventoryControlType(static_cast<int>(_inventoryControlType))
      .SetInvenItem(item)
      .SetCloseCallback(_setAllTogglesOffEvent);
  if (buttons) {
    // The button handlers hold copies of the id and the entry, not the control or the item, so a
    // click reports the id alone.
    const std::int64_t id = item->Id();
    auto entry = EventEntry();
    single.SetDisassembleButton(
        StringsFace::Text("invenUI_disassemble"), [entry, id] { entry(UIItemTooltipEventType::Disassemble, id); },
        IsLockDisassemble);
    // A skin gets the use button even without the Use flag, which goes with the separate skin
    // branch in Use.
    if (DEZExtensions::IsEnable(item->record(), ItemEnable::Use) || item->sort() == "skin") {
      single.SetUseButton(StringsFace::Text("itemUI_btn_useItem"), [entry, id] { entry(UIItemTooltipEventType::Use, id); });
    }
    single.SetShortCutButton(ToolTipShortCutFlags::ALL, nullptr);
  }
  single.Show();
}

void ToolTipControl_Inventory::OpenHousing(const Item& item, bool buttons) {
  ItemDetailTwinTooltip& twin = ClearedTwin();
  // The lock button depends on the record's lock state here, while the openers for equipment and
  // orbs enable it outright.
  twin.SetExtraInsideArea(_extraInsideAreaList)
      .SetRightInvenItem(item)
      .SetEnableLockItemBtn(DEZExtensions::GetLockState(item->record()) == 2, kCharInven)
      .SetCloseEventCallBack(_setAllTogglesOffEvent)
      .SetRightEventCallBack(EventEntry());
  if (buttons) twin.SetDisassembleButton(IsLockDisassemble).SetShortCutButton(ToolTipShortCutFlags::ALL, nullptr);
  twin.Show();
}

// Packages are handled first, then skins, then ordinary items. The first two close the tooltips
// before their callback runs, and do so even when no callback is set; an ordinary item closes them
// only afterwards, on success and with nothing left.
void ToolTipControl_Inventory::Use(std::int64_t itemInstanceID) {
  const Item item = FindItem(itemInstanceID);
  if (!item) return;
  const int packageType = ItemTypeRules::GetPackageItemType(item->itemData().get());
  if (packageType != 0) {
    HideBoth();
    if (!UsePackageItemCallback) return;
    // One package needs no choice of amount, so 1 is passed straight on; a stack of 5 opens the
    // panel first and passes on the amount it reports.
    if (item->Count() == 1) {
      UsePackageItemCallback(packageType, item, 1);
      return;
    }
    // The panel's handler owns copies of the callback and the item handle, so it does not depend
    // on this control still existing when the panel answers.
    auto use = UsePackageItemCallback;
    ItemsFace::Get().ShowBoxOpenPanel(*item, [use, packageType, item](std::int64_t count) { use(packageType, item, count); });
    return;
  }
  if (item->sort() == "skin") {
    HideBoth();
    if (UseItemCallback) UseItemCallback(item, nullptr);
    return;
  }
  if (!UseItemCallback) return;
  // Worked out before the request, so a later change to the item cannot alter it: a count of 3
  // leaves 2 and the tooltip stays, a count of 1 leaves 0 and it closes.
  const std::int64_t remaining = item->Count() - 1;
  // The answer may arrive after this control is destroyed. The weak pointer is tested first, so
  // HideBoth is not called through a dead this.
  std::weak_ptr<bool> life = alive();
  UseItemCallback(item, [this, life, remaining](bool success) {
    if (!life.expired() && success && remaining < 1) HideBoth();
  });
}

void ToolTipControl_Inventory::Equip(std::int64_t itemInstanceID) {
  if (const Item item = FindItem(itemInstanceID); item && EquipCallback) EquipCallback(item, EquipMode);
}

void ToolTipControl_Inventory::UnEquip(std::int64_t itemInstanceID) {
  if (const Item item = FindItem(itemInstanceID); item && UnEquipCallback) UnEquipCallback(item);
}

void ToolTipControl_Inventory::Disassemble() {
  if (_onDoDisassembleEvent) _onDoDisassembleEvent();
}
