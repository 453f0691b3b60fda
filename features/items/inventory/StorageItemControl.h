#pragma once

#include <cstdint>
#include <functional>

#include "features/items/inventory/BaseInventoryItemControl.h"

// The item click control of the storage screen's bag side: a selection offers
// the move on the double-touch button and a double touch moves the item;
// items bound to the character (storage type 1) are dimmed and refused with a
// message. The storage screen sets the handler the move goes to while it is
// open.
class StorageItemControl : public BaseInventoryItemControl {
 public:
  using ScreenEvent = std::function<void(int eventType, std::int64_t itemId)>;
  static constexpr int kEventMove = 5;  // UIItemTooltipEventType.Move

  void SetItem(UIInvenItem& uiItem, const Item& invenItem, UICommonInvenItemPanelContext& context) override;
  void HandleItemSelection(UIInvenItem* uiInvenItem, const Item& invenItem, UICommonInvenItemPanelContext& context,
                           InventoryTooltipManager* tooltipMgr) override;
  void HandleItemUnSelection(UIInvenItem* uiInvenItem) override;
  void HandleDoubleClick(UIInvenItem* uiInvenItem, const Item& invenItem, UICommonInvenItemPanelContext& context,
                         InventoryTooltipManager* tooltipMgr) override;
  void SetUIActive(UIInvenItem& uiItem, const Item& invenItem, UICommonInvenItemPanelContext& context) override;
  // The storage screen's tooltip event entry (none while it is closed).
  void SetScreenEvent(ScreenEvent onEvent) { screenEvent_ = std::move(onEvent); }
  static bool IsStorageBound(const KVNFCopyClass::InvenItem& item);

 private:
  ScreenEvent screenEvent_;
};
