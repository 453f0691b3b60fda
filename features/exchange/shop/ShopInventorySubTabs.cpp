#include "features/exchange/shop/ShopInventorySubTabs.h"

std::vector<InventorySubTabType> ShopInventorySubTabs::TypesOf(int invenType) {
  using T = InventorySubTabType;
  if (invenType == kRawMaterial) return {T::ALL};
  if (invenType == kHousing) return {T::ALL, T::HOUSE, T::FURNITURE, T::LANDSCAPE};
  return {T::ALL, T::WEAPON, T::ARMOR, T::ACCESSORY, T::CONSUME, T::MATERIAL};
}
