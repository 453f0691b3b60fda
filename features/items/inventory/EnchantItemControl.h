#pragma once

#include "features/items/inventory/BaseInventoryItemControl.h"

// The item click control of the enchant and servant screens: attached items
// carry the check mark, the tooltip compares with the item attached in the
// enchant window, and the screen's filter dims what it does not take.
class EnchantItemControl : public BaseInventoryItemControl {
 public:
  void SetItem(UIInvenItem& uiItem, const Item& invenItem, UICommonInvenItemPanelContext& context) override;
  void HandleItemSelection(UIInvenItem* uiInvenItem, const Item& invenItem, UICommonInvenItemPanelContext& context,
                           InventoryTooltipManager* tooltipMgr) override;
  void SetUIActive(UIInvenItem& uiItem, const Item& invenItem, UICommonInvenItemPanelContext& context) override;
};
