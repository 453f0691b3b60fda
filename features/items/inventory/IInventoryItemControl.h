#pragma once

#include <memory>

namespace KVNFCopyClass {
class InvenItem;
}
class InventoryTooltipManager;
class UICommonInvenItemPanelContext;
class UIInvenItem;

// What a touch on an item of a common item grid does on one screen: how
// the icon draws the item, and what a selection, an unselection and a
// double touch do. Variants keep no state; the grid hands them its state,
// the item and its tooltip service (none: no tooltip) on every call.
class IInventoryItemControl {
 public:
  using Item = std::shared_ptr<KVNFCopyClass::InvenItem>;

  virtual ~IInventoryItemControl() = default;
  virtual void SetItem(UIInvenItem& uiItem, const Item& invenItem, UICommonInvenItemPanelContext& context) = 0;
  virtual void HandleItemSelection(UIInvenItem* uiInvenItem, const Item& invenItem,
                                   UICommonInvenItemPanelContext& context, InventoryTooltipManager* tooltipMgr) = 0;
  virtual void HandleItemUnSelection(UIInvenItem* uiInvenItem) = 0;
  virtual void HandleDoubleClick(UIInvenItem* uiInvenItem, const Item& invenItem,
                                 UICommonInvenItemPanelContext& context, InventoryTooltipManager* tooltipMgr) = 0;
  virtual void SetUIActive(UIInvenItem& uiItem, const Item& invenItem, UICommonInvenItemPanelContext& context) = 0;
  virtual bool ShouldCompareEquipItem() const = 0;
  virtual bool ShouldCheckFilter() const = 0;
};
