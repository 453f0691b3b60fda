/*
 * Chooses the sub-tab list by inventory type; ALL leads each list, and a type other than materials
 * or housing gets the bag's list.
 */
#include "features/exchange/shop/ShopInventorySubTabs.h"
#include "services/InvenType.h"

using Define::Inventory::kHousingInven;
using Define::Inventory::kRawMaterialInven;

std::vector<InventorySubTabType> ShopInventorySubTabs::TypesOf(int invenType) {
  using T = InventorySubTabType;
  if (invenType == kRawMaterialInven) return {T::ALL};
  if (invenType == kHousingInven) return {T::ALL, T::HOUSE, T::FURNITURE, T::LANDSCAPE};
  return {T::ALL, T::WEAPON, T::ARMOR, T::ACCESSORY, T::CONSUME, T::MATERIAL};
}
