/*
 * Opens the enchanting screen's tooltips and turns their events into attach and detach callbacks.
 * OpenTooltip first asks the crafting face whether the item is already in the enchant, then
 * chooses by tab between the twin and the single tooltip. Use and Cancel look the item up again by
 * id, since an event carries nothing else about it.
 */
#include "features/tooltips/controls/ToolTipControl_Enchant.h"

#include "features/tooltips/controls/ToolTipShortCut.h"
#include "features/tooltips/single/ItemSingleTooltip.h"
#include "features/tooltips/twin/ItemDetailTwinTooltip.h"
#include "net/session/model/DEZExtensions.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/CraftingFace.h"
#include "services/InvenType.h"

namespace {

using Define::Inventory::kCharInven;

bool IsZero(const engine::Vector3& v) { return v.x * v.x + v.y * v.y + v.z * v.z < 1e-10f; }

}  // namespace

// A zero position means none was set. The holder's position is used then, or the origin if there
// is no holder.
engine::Vector3 ToolTipControl_Enchant::Position() const {
  if (!IsZero(_showToolTipPosition)) return _showToolTipPosition;
  const ToolTipShortCut* holder = ToolTipShortCut::Instance();
  return holder ? holder->TooltipPosition : engine::Vector3{};
}

// The tooltip hides before the callback runs. The life check comes first because the tooltip can
// keep this function after the control is gone.
std::function<void(std::int64_t, int)> ToolTipControl_Enchant::LockChange() {
  std::weak_ptr<bool> life = alive();
  return [this, life](std::int64_t id, int lockState) {
    if (life.expired()) return;
    Twin().Hide();
    if (_onItemLockCallback) _onItemLockCallback(id, lockState);
  };
}

void ToolTipControl_Enchant::OpenTooltip(const Item& item, const Item& attachedItem, engine::Transform* /*parent*/,
                                         bool /*isDisableButtons*/) {
  if (!item || !item->itemData()) return;
  const std::string tab = item->GetSecondTabName();
  const bool noAttached = !attachedItem;
  // The steps common to every twin here. item is captured by reference, which is fine because the
  // lambda is not kept beyond this call.
  const auto twinAt = [this, &item](const engine::Vector3& position) -> ItemDetailTwinTooltip& {
    return Twin()
        .ClearContext(true)
        .SetTooltipPosition(position)
        .SetRightInvenItem(item)
        .SetRightEventCallBack(EventEntry())
        .SetCloseEventCallBack(_setAllTogglesOffEvent);
  };
  if (CraftingFace::Get().IsContainEnchantItem(item->Id())) {
    // An item already in the enchant opens a tooltip only if it is equipment; other tabs show
    // nothing.
    if (!IsEquipment(tab)) return;
    twinAt(Position()).SetCancelButton().SetEnableLockItemBtn(noAttached, kCharInven).SetDisassembleLockCallback(LockChange()).Show();
    return;
  }
  // The choice button can be pressed only if the lock state isn't 1 and no item was passed as
  // attached; an unlocked item with another one attached gets it disabled.
  const bool choosable = DEZExtensions::GetLockState(item->record()) != 1 && noAttached;
  if (IsEquipment(tab) || tab == "orb") {
    twinAt(IsEquipment(tab) ? Position() : _showToolTipPosition)
        .SetChoiceButton(choosable)
        .SetEnableLockItemBtn(noAttached, kCharInven)
        .SetDisassembleLockCallback(LockChange())
        .Show();
  } else if (tab == "material" || tab == "consume") {
    Single().ClearContext(true).SetPosition(Position(), false).SetInvenItem(item).SetCloseCallback(_setAllTogglesOffEvent).Show();
  }
}

void ToolTipControl_Enchant::Use(std::int64_t itemInstanceID) {
  if (!_onAttachItemCallback) return;
  // The callback's bool result is not used, and the toggles stay on after Use.
  if (const Item item = FindItem(itemInstanceID)) _onAttachItemCallback(item);
}

void ToolTipControl_Enchant::UnEquip(std::int64_t itemInstanceID) {
  if (const Item item = FindItem(itemInstanceID); item && UnEquipCallback) UnEquipCallback(item);
}

void ToolTipControl_Enchant::Disassemble() {
  if (_onDoDisassembleEvent) _onDoDisassembleEvent();
}

void ToolTipControl_Enchant::Cancel(std::int64_t itemInstanceID) {
  if (!_onDeAttachItemCallback) return;
  if (const Item item = FindItem(itemInstanceID)) _onDeAttachItemCallback(item);
}
