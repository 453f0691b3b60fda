#pragma once

#include "features/items/inventory/BaseInventoryItemControl.h"

// The item click control of the private shop: the shop's presets, never
// locked.
class PrivateShopItemControl : public BaseInventoryItemControl {
 public:
  void SetItem(UIInvenItem& uiItem, const Item& invenItem, UICommonInvenItemPanelContext& context) override;
};
