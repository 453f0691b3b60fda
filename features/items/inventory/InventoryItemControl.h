#pragma once

#include <functional>

#include "features/items/inventory/BaseInventoryItemControl.h"
#include "services/ItemsFace.h"

// The item click control of the inventory screen: the icon offers equip or
// use on its double-touch button; a double touch equips equipment or uses the
// item (a package opens at once when it is one piece); weapons and armour of
// the other class are dimmed with that class's mark.
class InventoryItemControl : public BaseInventoryItemControl {
 public:
  void SetItem(UIInvenItem& uiItem, const Item& invenItem, UICommonInvenItemPanelContext& context) override;
  void HandleItemSelection(UIInvenItem* uiInvenItem, const Item& invenItem, UICommonInvenItemPanelContext& context,
                           InventoryTooltipManager* tooltipMgr) override;
  void HandleDoubleClick(UIInvenItem* uiInvenItem, const Item& invenItem, UICommonInvenItemPanelContext& context,
                         InventoryTooltipManager* tooltipMgr) override;
  void SetUIActive(UIInvenItem& uiItem, const Item& invenItem, UICommonInvenItemPanelContext& context) override;
  void HandleItemUse(const Item& item, UICommonInvenItemPanelContext& context);
  void HandlePackageItem(int packageType, const Item& item, UICommonInvenItemPanelContext& context);
  // Opens the box-open panel for a package of more than one piece (the
  // panel sends the opening with the count chosen); none: such packages
  // are not opened from the inventory.
  using BoxOpener = std::function<void(int packageType, const Item& item)>;
  void SetBoxOpener(BoxOpener opener) { boxOpener_ = std::move(opener); }
  // The preset an inventory icon draws its item with.
  InvenItemIconPreset PresetOf(const KVNFCopyClass::InvenItem& item) const;

 private:
  void SetDoubleClickButton(UIInvenItem& uiItem, const Item& invenItem, const UICommonInvenItemPanelContext& context) const;

  BoxOpener boxOpener_;
};
