/*
 * Handles the storage screen's bag icons: drawing, selection and the move request. A selection
 * opens the tooltip and arms the icon's double-click button, unselecting disarms it, and a double
 * click passes the item id to the screen's handler. IsStorageBound decides both the refusal on
 * selection and the dimming.
 */
#include "features/items/inventory/StorageItemControl.h"

#include "features/items/inventory/UICommonInvenItemPanelContext.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/HudFace.h"
#include "services/ItemsFace.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "ui/widgets/itemicon/UIInvenItem.h"
#include "util/EngineEventExtensions.h"

bool StorageItemControl::IsStorageBound(const KVNFCopyClass::InvenItem& item) {
  const auto row = item.itemData();
  // An item without a data row counts as not bound.
  return row && row->storageType == 1;
}

void StorageItemControl::SetItem(UIInvenItem& uiItem, const Item& invenItem, UICommonInvenItemPanelContext& context) {
  if (!invenItem) return;
  InvenItemIconPreset preset = InvenItemIconPreset::InventoryNormal;
  // Housing is tested before equipment, so an item that meets both tests gets the housing preset.
  if (invenItem->IsHousingItemTab()) {
    preset = InvenItemIconPreset::InventoryHousing;
  } else if (IsEquipment(invenItem->GetSecondTabName())) {
    preset = InvenItemIconPreset::InvnetoryEquipment;
  }
  uiItem.SetData(invenItem, preset, false, context.IsLock(uiItem.Index));
}

void StorageItemControl::HandleItemSelection(UIInvenItem* uiInvenItem, const Item& invenItem,
                                             UICommonInvenItemPanelContext& context,
                                             InventoryTooltipManager* tooltipMgr) {
  if (!uiInvenItem) return;
  // A bound item is refused before the sound and tooltip, and its double-click button is never
  // armed here.
  if (invenItem && IsStorageBound(*invenItem)) {
    HudFace::Get().OpenTopMessageByKey("chStorage_moveImpossible");
    // The refused icon is switched off again without a notification, so the correction is not
    // itself handled as an unselection.
    uiInvenItem->SetIsOnWithoutNotify(false);
    return;
  }
  EngineEventExtensions::Play(UISoundType::ButtonClick);
  OpenTooltip(tooltipMgr, invenItem, GetEquippedItem(invenItem, 0, &context.EquippedInvenItemList), nullptr, false,
              {engine::Ref<engine::SceneObject>(uiInvenItem->sceneObject())});
  RaiseListChanged(context);
  uiInvenItem->ActiveDoubleClickButton(true, StringsFace::Text("comn_move"));
}

void StorageItemControl::HandleItemUnSelection(UIInvenItem* uiInvenItem) {
  if (uiInvenItem) uiInvenItem->ActiveDoubleClickButton(false, "");
}

void StorageItemControl::HandleDoubleClick(UIInvenItem* uiInvenItem, const Item& invenItem,
                                           UICommonInvenItemPanelContext& /*context*/,
                                           InventoryTooltipManager* /*tooltipMgr*/) {
  if (!uiInvenItem || !invenItem) return;
  // With no handler set, a double click does nothing.
  if (screenEvent_) screenEvent_(kEventMove, invenItem->Id());
}

void StorageItemControl::SetUIActive(UIInvenItem& uiItem, const Item& invenItem, UICommonInvenItemPanelContext& context) {
  // The base runs first so that the dimming of bound items has the last word.
  BaseInventoryItemControl::SetUIActive(uiItem, invenItem, context);
  if (invenItem && IsStorageBound(*invenItem)) uiItem.SetUIActive(false, ActorKlassType::None);
}
