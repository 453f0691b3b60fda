#pragma once

#include "features/items/inventory/BaseInventoryItemControl.h"

// The item click control of the fusion screen: a selection opens the tooltip
// without comparison, its buttons off while the window takes no more items; a
// double touch attaches the item.
class FusionItemControl : public BaseInventoryItemControl {
 public:
  void SetItem(UIInvenItem& uiItem, const Item& invenItem, UICommonInvenItemPanelContext& context) override;
  void HandleItemSelection(UIInvenItem* uiInvenItem, const Item& invenItem, UICommonInvenItemPanelContext& context,
                           InventoryTooltipManager* tooltipMgr) override;
  void HandleItemUnSelection(UIInvenItem* uiInvenItem) override;
  void HandleDoubleClick(UIInvenItem* uiInvenItem, const Item& invenItem, UICommonInvenItemPanelContext& context,
                         InventoryTooltipManager* tooltipMgr) override;
  bool IsOnInactiveFilter(const Item& item, const UICommonInvenItemPanelContext& context) const override;
};
