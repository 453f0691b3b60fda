#pragma once

#include "features/items/inventory/BaseInventoryItemControl.h"

// The item click control of the exchange's sell list: the exchange presets,
// never locked.
class ExchangeSellItemControl : public BaseInventoryItemControl {
 public:
  void SetItem(UIInvenItem& uiItem, const Item& invenItem, UICommonInvenItemPanelContext& context) override;
};
