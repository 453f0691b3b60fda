/*
 * Shows items on the orb screen and passes equip clicks on to one screen callback. OpenTooltip
 * takes the twin tooltip for equipment and orbs and the single one for materials and consumables;
 * other tabs open nothing. Equip and UnEquip share one path through Report and differ only in the
 * event type they give it.
 */
#include "features/tooltips/controls/ToolTipControl_Orb.h"

#include "features/tooltips/single/ItemSingleTooltip.h"
#include "features/tooltips/twin/ItemDetailTwinTooltip.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/InvenType.h"

namespace {

using Define::Inventory::kCharInven;

}  // namespace

void ToolTipControl_Orb::OpenTooltip(const Item& item, const Item& /*equippedItem*/, engine::Transform* /*parent*/,
                                     bool /*isDisableButtons*/) {
  if (!item || !item->itemData()) return;
  const std::string tab = item->GetSecondTabName();
  if (IsEquipment(tab)) {
    ClearedTwin()
        .SetRightInvenItem(item)
        .SetEnableLockItemBtn(true, kCharInven)
        .SetRightEventCallBack(EventEntry())
        .SetButtonDisable(true)
        .Show();
  } else if (tab == "orb") {
    ClearedTwin()
        .SetRightInvenItem(item)
        .SetEnableLockItemBtn(true, kCharInven)
        .SetRightEventCallBack(EventEntry())
        .SetEquipButton()
        .Show();
  } else if (tab == "material" || tab == "consume") {
    ClearedSingle().SetInvenItem(item).SetCloseCallback(_setAllTogglesOffEvent).Show();
  }
}

// The item is looked up by id at the time of the click, so an id that finds nothing is dropped
// without a call. The event type is passed along because the one callback serves both equipping
// and unequipping.
void ToolTipControl_Orb::Report(UIItemTooltipEventType type, std::int64_t itemInstanceID) {
  if (!_onOrbEquipCallback) return;
  if (const Item item = FindItem(itemInstanceID)) _onOrbEquipCallback(type, item->Id());
}

void ToolTipControl_Orb::Equip(std::int64_t itemInstanceID) { Report(UIItemTooltipEventType::Equip, itemInstanceID); }

void ToolTipControl_Orb::UnEquip(std::int64_t itemInstanceID) { Report(UIItemTooltipEventType::UnEquip, itemInstanceID); }
