#include "features/exchange/shop/ShopInventorySubTabs.h"

#include <utility>

#include "services/ItemsFace.h"

std::vector<InventorySubTabType> ShopInventorySubTabs::TypesOf(int invenType) {
  using T = InventorySubTabType;
  if (invenType == kRawMaterial) return {T::ALL};
  if (invenType == kHousing) return {T::ALL, T::HOUSE, T::FURNITURE, T::LANDSCAPE};
  return {T::ALL, T::WEAPON, T::ARMOR, T::ACCESSORY, T::CONSUME, T::MATERIAL};
}

void ShopInventorySubTabs::Show(UICatagoryTab* tabs, int invenType, std::function<void(int index)> onChanged) {
  _types = TypesOf(invenType);
  _index = 0;
  if (tabs) ItemsFace::Get().SetInventorySubTabs(*tabs, _types, std::move(onChanged));
}

void ShopInventorySubTabs::Select(int index) {
  if (index >= 0 && index < static_cast<int>(_types.size())) _index = index;
}

InventorySubTabType ShopInventorySubTabs::Current() const {
  return _index < static_cast<int>(_types.size()) ? _types[static_cast<std::size_t>(_index)]
                                                  : InventorySubTabType::ALL;
}

std::vector<ShopInventorySubTabs::ItemPtr> ShopInventorySubTabs::Filter(const std::vector<ItemPtr>& items) const {
  return ItemsFace::Get().FilterInventorySubTab(items, Current());
}
