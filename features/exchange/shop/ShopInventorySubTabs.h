#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "services/InventorySubTabType.h"

class UICatagoryTab;
namespace KVNFCopyClass {
class InvenItem;
}

// The sub-tab strip over a shop screen's inventory list (the exchange's
// sell tab, the private shop): the sub-tabs of the inventory shown, the
// first chosen, and the list cut to what the chosen one shows.
class ShopInventorySubTabs {
 public:
  using ItemPtr = std::shared_ptr<KVNFCopyClass::InvenItem>;
  static constexpr int kRawMaterial = 7, kHousing = 8;

  // The bag's six sub-tabs, the furniture's four, ALL for the materials.
  static std::vector<InventorySubTabType> TypesOf(int invenType);

  // Gives the strip the sub-tabs of that inventory with the first chosen;
  // `onChanged` hears the index picked.
  void Show(UICatagoryTab* tabs, int invenType, std::function<void(int index)> onChanged);
  // An index outside the strip changes nothing.
  void Select(int index);
  InventorySubTabType Current() const;
  const std::vector<InventorySubTabType>& Types() const { return _types; }
  std::vector<ItemPtr> Filter(const std::vector<ItemPtr>& items) const;

 private:
  std::vector<InventorySubTabType> _types;
  int _index = 0;
};
