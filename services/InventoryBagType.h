#pragma once

// The bag an inventory list shows.
enum class InventoryBagType : int { None = -1, Inventory = 0, Costume = 1, ContentsMaterial = 2, Housing = 3 };
