#include "features/items/inventory/InventoryItemControlFactory.h"

#include <map>

#include "features/items/inventory/EnchantItemControl.h"
#include "features/items/inventory/ExchangeSellItemControl.h"
#include "features/items/inventory/FusionItemControl.h"
#include "features/items/inventory/InventoryItemControl.h"
#include "features/items/inventory/OrbItemControl.h"
#include "features/items/inventory/PrivateShopItemControl.h"
#include "features/items/inventory/StorageItemControl.h"
#include "features/items/inventory/StorageLeftItemControl.h"

namespace {

using Map = std::map<InventoryControlType, std::shared_ptr<IInventoryItemControl>>;

const Map& Controls() {
  static const Map controls = {
      {InventoryControlType::Inventory, std::make_shared<InventoryItemControl>()},
      {InventoryControlType::PrivateShop, std::make_shared<PrivateShopItemControl>()},
      {InventoryControlType::Enchant, std::make_shared<EnchantItemControl>()},
      {InventoryControlType::Servant, std::make_shared<EnchantItemControl>()},
      {InventoryControlType::Storage, std::make_shared<StorageItemControl>()},
      {InventoryControlType::Orb, std::make_shared<OrbItemControl>()},
      {InventoryControlType::StorageLeft, std::make_shared<StorageLeftItemControl>()},
      {InventoryControlType::ExchangeSell, std::make_shared<ExchangeSellItemControl>()},
      {InventoryControlType::Fusion, std::make_shared<FusionItemControl>()},
  };
  return controls;
}

}  // namespace

std::shared_ptr<IInventoryItemControl> InventoryItemControlFactory::Get(InventoryControlType controlType) {
  const Map& controls = Controls();
  auto it = controls.find(controlType);
  if (it == controls.end()) return std::make_shared<InventoryItemControl>();
  return it->second;
}
