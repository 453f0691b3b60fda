/*
 * Draws and handles items in a grid tied to the enchant window, asking CraftingFace which items
 * are attached and leaving the remaining behaviour to the base control. The grid's context
 * supplies the lock state and an optional predicate that decides which icons are usable.
 */
#include "features/items/inventory/EnchantItemControl.h"

#include "features/items/inventory/UICommonInvenItemPanelContext.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/CraftingFace.h"
#include "services/ItemsFace.h"
#include "services/PlatformFace.h"
#include "ui/widgets/itemicon/UIInvenItem.h"
#include "util/EngineEventExtensions.h"

void EnchantItemControl::SetItem(UIInvenItem& uiItem, const Item& invenItem, UICommonInvenItemPanelContext& context) {
  if (!invenItem) return;
  const InvenItemIconPreset preset = IsEquipment(invenItem->GetSecondTabName()) ? InvenItemIconPreset::InvnetoryEquipment
                                                                                : InvenItemIconPreset::InventoryNormal;
  uiItem.SetData(invenItem, preset, false, context.IsLock(uiItem.Index));
  // The mark is cleared before the test, so an icon redrawn with another item does not keep the
  // previous mark.
  uiItem.ActiveCheckIcon(false, 1);
  if (CraftingFace::Get().IsContainEnchantItem(invenItem->Id())) uiItem.ActiveCheckIcon(true, 1);
}

void EnchantItemControl::HandleItemSelection(UIInvenItem* /*uiInvenItem*/, const Item& invenItem,
                                             UICommonInvenItemPanelContext& context,
                                             InventoryTooltipManager* tooltipMgr) {
  EngineEventExtensions::Play(UISoundType::ButtonClick);
  // Compared with itself when it is the item attached in the enchant window.
  const std::int64_t attached = CraftingFace::Get().EnchantAttachItemId();
  // An attached id of 0 counts as nothing attached. With 42 attached, selecting item 42 passes it
  // as its own comparison, while item 43 gets none.
  const Item compared = invenItem && attached != 0 && attached == invenItem->Id() ? invenItem : nullptr;
  OpenTooltip(tooltipMgr, invenItem, compared, nullptr, false, {});
  RaiseListChanged(context);
}

void EnchantItemControl::SetUIActive(UIInvenItem& uiItem, const Item& invenItem, UICommonInvenItemPanelContext& context) {
  // The base result stands when the screen set no predicate; otherwise the predicate's answer is
  // applied after it and has the last word.
  BaseInventoryItemControl::SetUIActive(uiItem, invenItem, context);
  if (!context.OnCheckVisibleItemIcon) return;
  const bool accepted = context.OnCheckVisibleItemIcon(uiItem.InvenItem());
  uiItem.SetUIActive(accepted, ActorKlassType::None);
  uiItem.SetOnlyViewIcon(!accepted);
}
