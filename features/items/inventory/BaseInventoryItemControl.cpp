/*
 * Shared default behaviour for inventory item controls: reacting to a selection, greying icons by
 * tab filter, and deciding whether an item can be equipped or used. Selecting an item looks up its
 * worn counterpart, opens a comparison tooltip and then notifies the list listener. The class
 * keeps no state of its own here; tab, equip mode, worn items and callbacks arrive through the
 * panel context, while player data comes from ActorsFace. The checks answer false for a null item,
 * except that the "all" tab accepts everything.
 */
#include "features/items/inventory/BaseInventoryItemControl.h"

#include <algorithm>

#include "data/rows/GameSkillKlass.h"
#include "net/session/model/ItemTypeRules.h"
#include "data/rows/GameStorageUIData.h"
#include "engine/ui/Toggle.h"
#include "features/items/inventory/UICommonInvenItemPanelContext.h"
#include "net/session/model/DEZExtensions.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/ActorsFace.h"
#include "services/PlatformFace.h"
#include "services/TooltipsFace.h"
#include "ui/widgets/itemicon/UIInvenItem.h"
#include "util/EngineEventExtensions.h"

namespace {

constexpr int kEnableEquip = 6;  // ItemEnable.Equip
constexpr int kEnableUse = 8;    // ItemEnable.Use

}  // namespace

void BaseInventoryItemControl::HandleItemSelection(UIInvenItem* /*uiInvenItem*/, const Item& invenItem,
                                                   UICommonInvenItemPanelContext& context,
                                                   InventoryTooltipManager* tooltipMgr) {
  EngineEventExtensions::Play(UISoundType::ButtonClick);
  // The tooltip result is ignored, so the list change below is raised even when no tooltip opens.
  // A null compared item simply means no worn counterpart was found.
  OpenTooltip(tooltipMgr, invenItem, ComparedItem(invenItem, context), nullptr, false, {});
  RaiseListChanged(context);
}

void BaseInventoryItemControl::HandleItemUnSelection(UIInvenItem* /*uiInvenItem*/) {}

void BaseInventoryItemControl::HandleDoubleClick(UIInvenItem* /*uiInvenItem*/, const Item& /*invenItem*/,
                                                 UICommonInvenItemPanelContext& /*context*/,
                                                 InventoryTooltipManager* /*tooltipMgr*/) {}

void BaseInventoryItemControl::SetUIActive(UIInvenItem& uiItem, const Item& invenItem,
                                           UICommonInvenItemPanelContext& context) {
  SetIconActive(uiItem, IsOnInactiveFilter(invenItem, context));
}

void BaseInventoryItemControl::SetIconActive(UIInvenItem& uiItem, bool active) {
  // The toggle is optional; without one the icon's visual state is still updated below.
  if (engine::Toggle* toggle = uiItem.Toggle()) toggle->SetInteractable(active);
  uiItem.SetUIActive(active, ActorKlassType::None);
}

BaseInventoryItemControl::Item BaseInventoryItemControl::ComparedItem(const Item& item,
                                                                      const UICommonInvenItemPanelContext& context) const {
  // LOOK mode compares against equipped type 2, any other mode against type 1.
  return GetEquippedItem(item, context.EquipMode == EquipmentMode::LOOK ? 2 : 1, &context.EquippedInvenItemList);
}

BaseInventoryItemControl::Item BaseInventoryItemControl::GetEquippedItem(const Item& item, int equippedType,
                                                                         const std::vector<Item>* equippedList) const {
  if (!equippedList || !item) return nullptr;
  // Weapons are matched by their record's filter, and this result is final: a miss returns without
  // trying the item type lookup below.
  if (item->IsWeaponFilter()) {
    return KVNFCopyClass::InvenItem::FindByFilter(*equippedList, item->record().filter(), equippedType);
  }
  const auto row = item->itemData();
  // The row is tested first because it is dereferenced for the lookup; an item without the equip
  // flag has nothing to compare with.
  if (row && DEZExtensions::IsEnable(item->record(), kEnableEquip)) {
    return KVNFCopyClass::InvenItem::FindByItemType(*equippedList, *row, equippedType);
  }
  return nullptr;
}

bool BaseInventoryItemControl::IsOnInactiveFilter(const Item& item, const UICommonInvenItemPanelContext& context) const {
  // This must stay ahead of the null check: on "all" even a null item counts as active, and the
  // visibility callback is not consulted.
  if (context.CurrentTabSecond == "all") return true;
  if (!item) return false;
  const GameStorageUIData::TypeList& types = GameStorageUIData::FindAllTypeList(context.CurrentTabSecond);
  const std::string& type = item->itemType();
  // An empty type list makes none_of true, so a tab with no types leaves every item inactive.
  if (std::none_of(types.begin(), types.end(), [&](const NullableString& t) { return t.str() == type; })) return false;
  // The callback can only narrow the result, since items of the wrong type have already been
  // rejected.
  return context.OnCheckVisibleItemIcon ? context.OnCheckVisibleItemIcon(item) : true;
}

bool BaseInventoryItemControl::IsEquipment(const std::string& tabSecond) const {
  return ItemTypeRules::IsEquipmentTab(tabSecond);
}

// An unknown actor level counts as 0, which still meets a requirement of 0.
int BaseInventoryItemControl::PlayerLevel() { return ActorsFace::Get().ControlActorLevel().value_or(0); }

int BaseInventoryItemControl::RequireLevel(const Item& item) {
  const auto row = item ? item->itemData() : nullptr;
  // An item without a data row has no level requirement.
  return row ? row->requireLv : 0;
}

bool BaseInventoryItemControl::CheckEquipPassibleInvenItem(const Item& item,
                                                           const UICommonInvenItemPanelContext& context) const {
  ActorsFace& actors = ActorsFace::Get();
  if (!item || !actors.HasControlActor()) return false;
  const std::string tab = item->GetSecondTabName();
  if (!IsEquipment(tab)) return false;
  // The bound is inclusive: with a requirement of 30, level 30 passes and level 29 fails.
  const bool levelOk = PlayerLevel() >= RequireLevel(item);
  // Outside LOOK mode level alone decides; the accessory and weapon rules below apply only to
  // LOOK.
  if (context.EquipMode != EquipmentMode::LOOK) return levelOk;
  if (tab == "accessory") return false;
  const auto row = item->itemData();
  // A missing row is looked up as equip type 0, so the row is never dereferenced when null.
  const int weapon = static_cast<int>(GameSkillKlass::GetSkillItemType(row ? row->equipItemType : 0));
  // None means the item is not tied to a weapon; otherwise it must match the one the controlled
  // actor uses.
  const bool weaponOk = weapon == static_cast<int>(WeaponItemType::None) || weapon == actors.GetWeaponItemType();
  return weaponOk && levelOk;
}

bool BaseInventoryItemControl::CheckUsePassibleInvenItem(const Item& item) const {
  if (!item || !ActorsFace::Get().HasControlActor()) return false;
  // The level rule applies to both alternatives: a "skin" item needs no use flag but must still
  // meet the level.
  return PlayerLevel() >= RequireLevel(item) &&
         (DEZExtensions::IsEnable(item->record(), kEnableUse) || item->sort() == "skin");
}

bool BaseInventoryItemControl::IsEquipableClass(const Item& item) const {
  if (!item) return false;
  const std::string tab = item->GetSecondTabName();
  // True only for an unworn weapon or armor whose record lacks the equip flag, so a flagged item
  // yields false here. Level plays no part.
  return (tab == "weapon" || tab == "armor") && !item->equipped() &&
         !DEZExtensions::IsEnable(item->record(), kEnableEquip);
}

bool BaseInventoryItemControl::OpenTooltip(InventoryTooltipManager* tooltipMgr, const Item& item,
                                           const Item& equippedItem, engine::Transform* parent, bool isDisableButtons,
                                           std::vector<engine::Ref<engine::SceneObject>> extraInsideObjects) {
  // False here means nothing was requested; past this point the result is whatever the tooltip
  // service reports.
  if (!tooltipMgr || !item) return false;
  GridTooltipRequest request;
  request.item = item;
  request.equippedItem = equippedItem;
  request.parent = parent;
  request.isDisableButtons = isDisableButtons;
  request.extraInsideObjects = std::move(extraInsideObjects);
  return TooltipsFace::Get().OpenGridTooltip(*tooltipMgr, request);
}

void BaseInventoryItemControl::RaiseListChanged(const UICommonInvenItemPanelContext& context) {
  // The listener is optional, so an unset callback makes this a no-op.
  if (context.OnValueChangedInventoryItemList) context.OnValueChangedInventoryItemList();
}
