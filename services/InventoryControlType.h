#pragma once

// The screen an inventory list serves.
enum class InventoryControlType : int {
  Default = 0,
  Inventory = 1,
  PrivateShop = 2,
  Enchant = 3,
  Servant = 4,
  Storage = 5,
  Orb = 6,
  StorageLeft = 7,
  ExchangeSell = 8,
  Fusion = 9,
  Max = 10,
};
