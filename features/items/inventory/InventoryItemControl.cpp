/*
 * Answers taps on the inventory grid: it draws the icon, offers equip or use on its double-touch
 * button, opens the tooltip and sends the request. Setting an item and selecting it both refresh
 * the button through SetDoubleClickButton. A double touch sends equipment straight to the
 * context's ChangeControl, while usable items pass through HandleItemUse, which hands packages on
 * to HandlePackageItem. A use is answered later, so its callback carries its own values and a weak
 * link to the tooltip service.
 */
#include "features/items/inventory/InventoryItemControl.h"

#include "data/rows/ActorKlassType.h"
#include "engine/core/Log.h"
#include "engine/ui/Toggle.h"
#include "features/items/inventory/InventoryScreenParts.h"
#include "features/items/inventory/UICommonInvenItemPanelContext.h"
#include "features/items/model/MirelItemChangeControl.h"
#include "features/items/model/MirelItemQueryManager.h"
#include "net/session/model/ItemTypeRules.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "services/ActorsFace.h"
#include "services/CombatFace.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "services/TooltipsFace.h"
#include "ui/widgets/itemicon/UIInvenItem.h"
#include "util/EngineEventExtensions.h"

namespace {
constexpr const char* kInventoryItemControlTag = "inventory";
}

// Housing is tested first, so a housing item gets the housing preset whatever its second tab name
// says.
InvenItemIconPreset InventoryItemControl::PresetOf(const KVNFCopyClass::InvenItem& item) const {
  if (item.IsHousingItemTab()) return InvenItemIconPreset::InventoryHousing;
  return IsEquipment(item.GetSecondTabName()) ? InvenItemIconPreset::InvnetoryEquipment
                                              : InvenItemIconPreset::InventoryNormal;
}

void InventoryItemControl::SetItem(UIInvenItem& uiItem, const Item& invenItem, UICommonInvenItemPanelContext& context) {
  if (!invenItem) return;
  // The lock is looked up by the icon's Index, which therefore has to be set before this call.
  uiItem.SetData(invenItem, PresetOf(*invenItem), false, context.IsLock(uiItem.Index));
  SetDoubleClickButton(uiItem, invenItem, context);
}

void InventoryItemControl::SetDoubleClickButton(UIInvenItem& uiItem, const Item& invenItem,
                                                const UICommonInvenItemPanelContext& context) const {
  // While several items are being picked, the button is hidden whatever the item allows.
  if (context.IsMultiSelectMode) {
    uiItem.ActiveDoubleClickButton(false, "");
    return;
  }
  // An icon that is not selected returns here, with its button left as it was.
  if (!uiItem.Toggle() || !uiItem.isOn()) return;
  // Equip is asked first, so an item that passes both checks offers equip.
  if (CheckEquipPassibleInvenItem(invenItem, context)) {
    uiItem.ActiveDoubleClickButton(true, StringsFace::Text("smUI_equipOK"));
  } else if (CheckUsePassibleInvenItem(invenItem)) {
    uiItem.ActiveDoubleClickButton(true, StringsFace::Text("popUp_btn_use"));
  }
}

void InventoryItemControl::HandleItemSelection(UIInvenItem* uiInvenItem, const Item& invenItem,
                                               UICommonInvenItemPanelContext& context,
                                               InventoryTooltipManager* tooltipMgr) {
  EngineEventExtensions::Play(UISoundType::ButtonClick);
  if (tooltipMgr) {
    // Touches on these objects count as inside the tooltip and keep it open: the tapped icon, the
    // potion bar if there is one, and the screen's own parts.
    std::vector<engine::Ref<engine::SceneObject>> extras;
    if (uiInvenItem) extras.emplace_back(uiInvenItem->sceneObject());
    if (engine::Transform* potionBar = CombatFace::Get().UseItemSlotTransform()) extras.emplace_back(potionBar->sceneObject());
    for (engine::SceneObject* object : InventoryScreenParts::TooltipInsideObjects()) extras.emplace_back(object);
    OpenTooltip(tooltipMgr, invenItem, ComparedItem(invenItem, context), InventoryScreenParts::TooltipParent(), false,
                std::move(extras));
  }
  // Neither the icon nor the tooltip manager is required; the sound and the list-changed call
  // below happen without them.
  if (uiInvenItem) SetDoubleClickButton(*uiInvenItem, invenItem, context);
  RaiseListChanged(context);
}

void InventoryItemControl::HandleDoubleClick(UIInvenItem* /*uiInvenItem*/, const Item& invenItem,
                                             UICommonInvenItemPanelContext& context,
                                             InventoryTooltipManager* /*tooltipMgr*/) {
  if (!invenItem) return;
  if (IsEquipment(invenItem->GetSecondTabName())) {
    if (context.ChangeControl) context.ChangeControl->NetSendItemEquipRequest(*invenItem, context.EquipMode);
  } else if (CheckUsePassibleInvenItem(invenItem)) {
    HandleItemUse(invenItem, context);
  }
}

void InventoryItemControl::HandleItemUse(const Item& item, UICommonInvenItemPanelContext& context) {
  MirelItemChangeControl* change = context.ChangeControl;
  if (!item || !change) return;
  const auto row = item->itemData();
  // 0 means that the item is no package.
  const int packageType = ItemTypeRules::GetPackageItemType(row.get());
  if (packageType != 0) {
    TooltipsFace::Get().HideAllTooltip();
    HandlePackageItem(packageType, item, context);
    return;
  }
  // A skin is sent without a callback, so its answer closes no tooltip from here.
  if (item->sort() == "skin") {
    change->NetSendUseItem(*item, nullptr);
    return;
  }
  // Taken now, because the answer comes later. A count of 1 gives 0 and closes the tooltip on
  // success; a count of 3 gives 2 and leaves it open.
  const std::int64_t remain = item->Count() - 1;
  change->NetSendUseItem(*item, [remain, service = context.TooltipService](bool success) {
    // The stack is used up: the grid's tooltip closes, without its close
    // callbacks (the grid may be gone by the answer, and its tooltip then too).
    if (!success || remain >= 1) return;
    if (const std::shared_ptr<InventoryTooltipManager> tooltips = service.lock()) {
      TooltipsFace::Get().HideGridTooltip(*tooltips);
    }
  });
}

void InventoryItemControl::HandlePackageItem(int packageType, const Item& item, UICommonInvenItemPanelContext& context) {
  if (!item || !context.ChangeControl) return;
  // With a single piece there is no count to choose, so the request goes out directly; otherwise
  // the box opener takes over.
  if (item->Count() == 1) {
    context.ChangeControl->NetSendUsePackageItem(packageType, *item, 1);
    return;
  }
  if (boxOpener_) {
    boxOpener_(packageType, item);
  } else {
    engine::Log::Warning(kInventoryItemControlTag, "no box-open panel: the package {} stays closed", item->Id());
  }
}

void InventoryItemControl::SetUIActive(UIInvenItem& uiItem, const Item& invenItem,
                                       UICommonInvenItemPanelContext& context) {
  // The base state is set first, because the class mark below is put on top of it.
  BaseInventoryItemControl::SetUIActive(uiItem, invenItem, context);
  ActorsFace& actors = ActorsFace::Get();
  // A true answer leads to the dimming below. Without a controlled actor there is no class to
  // compare with, so the base state stands.
  if (!IsEquipableClass(invenItem) || !actors.HasControlActor()) return;
  const bool male = actors.ActorKlassType(actors.ControlActorId()) == static_cast<int>(ActorKlassType::humanM);
  // The mark names the class that can wear the item, not the player's: a humanM player sees
  // humanW, and any other class type sees humanM.
  uiItem.SetUIActive(false, male ? ActorKlassType::humanW : ActorKlassType::humanM);
}
