/*
 * Holds what the screen controls share: closing the tooltips, sending button events to the virtual
 * handlers, and looking items up. A screen opens a tooltip through the longer OpenTooltip, the
 * derived class hands the tooltip EventEntry, and a press comes back through OnEventItemTooltip to
 * a handler such as Equip or Move. Both tooltips are held by reference and must outlive the
 * control.
 */
#include "features/tooltips/controls/ToolTipControl.h"

#include <utility>

#include "features/tooltips/single/ItemSingleTooltip.h"
#include "net/session/model/ItemTypeRules.h"
#include "features/tooltips/twin/ItemDetailTwinTooltip.h"
#include "net/connector/records/shared_items.pb.h"
#include "net/session/model/DEZExtensions.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/ActorsFace.h"
#include "services/HudFace.h"
#include "services/ItemsFace.h"

ToolTipControl::ToolTipControl(ItemSingleTooltip& single, ItemDetailTwinTooltip& twin)
    : _itemDetailTwinTooltip(twin), _itemSingleTooltip(single) {}

void ToolTipControl::OpenTooltip(const Item& item, const Item& equippedItem, InventoryControlType controlType,
                                 engine::Transform* parent, bool isDisableButtons, const Objects* extraInsideObjects) {
  // The list is copied, so the caller's vector may go away while the tooltip is open; null drops
  // the list of the previous opening. Both fields are set before the virtual call because
  // overrides read them.
  _extraInsideAreaList = extraInsideObjects ? std::make_shared<Objects>(*extraInsideObjects) : nullptr;
  _inventoryControlType = controlType;
  OpenTooltip(item, equippedItem, parent, isDisableButtons);
}

void ToolTipControl::CloseTooltip(bool useSendCallback) {
  if (_itemDetailTwinTooltip.IsShow()) {
    if (useSendCallback) {
      _itemDetailTwinTooltip.Hide();
    } else {
      _itemDetailTwinTooltip.HideOnly();
    }
  }
  if (_itemSingleTooltip.IsShow()) {
    if (useSendCallback) {
      _itemSingleTooltip.Hide();
    } else {
      _itemSingleTooltip.HideOnly();
    }
  }
}

// While the control actor is dead or groggy the event ends in a message, so neither a handler nor
// TogglesOff runs. Without a control actor events pass.
void ToolTipControl::OnEventItemTooltip(UIItemTooltipEventType type, std::int64_t itemInstanceID) {
  ActorsFace& actors = ActorsFace::Get();
  if (actors.HasControlActor() && actors.IsControlActorDeadOrGrrogy()) {
    HudFace::Get().OpenTopMessageByKey("comn_FailMsg_equip_groggy");
    return;
  }
  switch (type) {
    case UIItemTooltipEventType::Use:
      Use(itemInstanceID);
      // Use returns instead of breaking, so the toggles stay as they are; the other events go on
      // to TogglesOff.
      return;
    case UIItemTooltipEventType::Equip:
      Equip(itemInstanceID);
      break;
    case UIItemTooltipEventType::UnEquip:
      UnEquip(itemInstanceID);
      break;
    case UIItemTooltipEventType::Move:
      Move(itemInstanceID);
      break;
    case UIItemTooltipEventType::Cancel:
      Cancel(itemInstanceID);
      break;
    case UIItemTooltipEventType::Disassemble:
      Disassemble();
      break;
    case UIItemTooltipEventType::Close:
      break;
  }
  TogglesOff();
}

std::function<void(UIItemTooltipEventType, std::int64_t)> ToolTipControl::EventEntry() {
  // _alive dies with the control, so a tooltip that still holds this entry afterwards finds life
  // expired and never touches the dangling this.
  std::weak_ptr<bool> life = _alive;
  return [this, life](UIItemTooltipEventType type, std::int64_t id) {
    if (!life.expired()) OnEventItemTooltip(type, id);
  };
}

bool ToolTipControl::IsEquipment(const std::string& tabSecond) {
  return ItemTypeRules::IsEquipmentTab(tabSecond);
}

ItemDetailTwinTooltip& ToolTipControl::ClearedTwin() {
  return _itemDetailTwinTooltip.ClearContext(true).SetTooltipPosition(_showToolTipPosition);
}

ItemSingleTooltip& ToolTipControl::ClearedSingle() {
  return _itemSingleTooltip.ClearContext(true).SetPosition(_showToolTipPosition, false);
}

// Hides with the close callbacks, as CloseTooltip(true) does, but takes the single tooltip first
// and isn't virtual.
void ToolTipControl::HideBoth() {
  if (_itemSingleTooltip.IsShow()) _itemSingleTooltip.Hide();
  if (_itemDetailTwinTooltip.IsShow()) _itemDetailTwinTooltip.Hide();
}

void ToolTipControl::TogglesOff() {
  if (_setAllTogglesOffEvent) _setAllTogglesOffEvent();
}

ToolTipControl::Item ToolTipControl::FindItem(std::int64_t id) {
  ItemsFace& items = ItemsFace::Get();
  if (!items.HasItemQueryManager()) return nullptr;
  return FindItemIn(items.GetInvenTypeByItemId(id), id);
}

ToolTipControl::Item ToolTipControl::FindItemIn(int invenType, std::int64_t id) {
  ItemsFace& items = ItemsFace::Get();
  // An inventory type of 0 or less counts as not found, so FindItem can pass on its lookup result
  // unchecked.
  if (!items.HasItemQueryManager() || invenType <= 0) return nullptr;
  const std::shared_ptr<KVNF::InvenItem> record = items.GetItem(invenType, id);
  if (!record) return nullptr;
  // The caller gets a new object filled from the record, made afresh at each lookup.
  auto copy = std::make_shared<KVNFCopyClass::InvenItem>();
  copy->CopyEx(*record);
  return copy;
}

bool ToolTipControl::IsLocked(const KVNFCopyClass::InvenItem& item) {
  return DEZExtensions::IsBadge(item.record(), 2);
}
