/*
 * Connects the fusion screen's item tooltip with the crafting service. Opening asks that service
 * which button fits the item; the clicks come back as Move or Cancel and are passed on to it by
 * item id. No fusion state is kept here, so the button is chosen from what the service reports at
 * the moment of opening.
 */
#include "features/tooltips/controls/ToolTipControl_Fusion.h"

#include "features/tooltips/twin/ItemDetailTwinTooltip.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/CraftingFace.h"

void ToolTipControl_Fusion::OpenTooltip(const Item& item, const Item& /*equippedItem*/, engine::Transform* /*parent*/,
                                        bool /*isDisableButtons*/) {
  if (!item) return;
  CraftingFace& fusion = CraftingFace::Get();
  ItemDetailTwinTooltip& twin = Twin().ClearContext(true).SetRightInvenItem(item);
  // Tested before the full check, so that a registered item can still be taken out when every slot
  // is filled.
  if (fusion.IsContainRegitedItem(item->Id())) {
    twin.SetCancelButton();
  } else if (!fusion.IsAllRegistedItem()) {
    twin.SetMoveButton();
  }
  twin.SetTooltipPosition(_showToolTipPosition)
      .SetExtraInsideArea(_extraInsideAreaList)
      .SetRightEventCallBack(EventEntry())
      .SetCloseEventCallBack(_setAllTogglesOffEvent)
      .Show();
}

void ToolTipControl_Fusion::Move(std::int64_t itemInstanceID) { CraftingFace::Get().OnAttachFusionItem(itemInstanceID); }

void ToolTipControl_Fusion::Cancel(std::int64_t itemInstanceID) {
  CraftingFace::Get().OnDeAttachCostumeFusionItem(itemInstanceID);
}
