/*
 * Lets items be picked in a grid and handed to CraftingFace for fusion. A selection opens the
 * tooltip and, while more items can be added, shows a move button on the icon; unselection hides
 * it, and a double touch attaches the item. No result is kept between these calls.
 */
#include "features/items/inventory/FusionItemControl.h"

#include "features/items/inventory/UICommonInvenItemPanelContext.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/CraftingFace.h"
#include "services/ItemsFace.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "ui/widgets/itemicon/UIInvenItem.h"
#include "util/EngineEventExtensions.h"

void FusionItemControl::SetItem(UIInvenItem& uiItem, const Item& invenItem, UICommonInvenItemPanelContext& context) {
  if (!invenItem) return;
  uiItem.SetData(invenItem, InvenItemIconPreset::InventoryNormal, false, context.IsLock(uiItem.Index));
}

void FusionItemControl::HandleItemSelection(UIInvenItem* uiInvenItem, const Item& invenItem,
                                            UICommonInvenItemPanelContext& context,
                                            InventoryTooltipManager* tooltipMgr) {
  EngineEventExtensions::Play(UISoundType::ButtonClick);
  if (!uiInvenItem) return;
  // Read once so that both outputs agree: when nothing more can be added, the tooltip's buttons
  // are disabled and the icon's move button is not shown.
  const bool canAdd = CraftingFace::Get().IsCanAddFusionItem();
  OpenTooltip(tooltipMgr, invenItem, nullptr, nullptr, !canAdd,
              {engine::Ref<engine::SceneObject>(uiInvenItem->sceneObject())});
  RaiseListChanged(context);
  if (canAdd) uiInvenItem->ActiveDoubleClickButton(true, StringsFace::Text("comn_move"));
}

void FusionItemControl::HandleItemUnSelection(UIInvenItem* uiInvenItem) {
  if (uiInvenItem) uiInvenItem->ActiveDoubleClickButton(false, "");
}

void FusionItemControl::HandleDoubleClick(UIInvenItem* uiInvenItem, const Item& /*invenItem*/,
                                          UICommonInvenItemPanelContext& /*context*/,
                                          InventoryTooltipManager* /*tooltipMgr*/) {
  CraftingFace& crafting = CraftingFace::Get();
  // Room may have run out since the selection, so it is checked again. The id comes from the item
  // the icon holds, not from the argument.
  if (!uiInvenItem || !uiInvenItem->InvenItem() || !crafting.IsCanAddFusionItem()) return;
  crafting.OnAttachFusionItem(uiInvenItem->InvenItem()->Id());
}

bool FusionItemControl::IsOnInactiveFilter(const Item& item, const UICommonInvenItemPanelContext& context) const {
  // True means active here, so a screen that sets no predicate has its icons reported inactive.
  return context.OnCheckVisibleItemIcon ? context.OnCheckVisibleItemIcon(item) : false;
}
