#pragma once

#include "features/items/inventory/BaseInventoryItemControl.h"

class MirelItemQueryManager;

// The item click control of the orb screen: orbs better than the one worn in
// their slot carry the notice mark; no comparison arrow.
class OrbItemControl : public BaseInventoryItemControl {
 public:
  void SetItem(UIInvenItem& uiItem, const Item& invenItem, UICommonInvenItemPanelContext& context) override;
  void HandleItemSelection(UIInvenItem* uiInvenItem, const Item& invenItem, UICommonInvenItemPanelContext& context,
                           InventoryTooltipManager* tooltipMgr) override;
  bool ShouldCompareEquipItem() const override { return false; }
  // An orb whose slot is open and holds no orb, or a weaker one.
  static bool CheckOrbNotification(const KVNFCopyClass::InvenItem& item, const MirelItemQueryManager* itemModel);
};
