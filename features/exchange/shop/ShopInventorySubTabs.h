#pragma once

#include <vector>

#include "services/InventorySubTabType.h"

// The sub-tabs of a shop screen's inventory list (the exchange's sell tab,
// the private shop) for the inventory it shows.
class ShopInventorySubTabs {
 public:

  // The bag's six sub-tabs, the furniture's four, ALL for the materials.
  static std::vector<InventorySubTabType> TypesOf(int invenType);
};
