#pragma once

// The inventory's sub-tabs that carry a notice of their own (the others
// have none).
enum class InventorySubTabType : int { WEAPON = 7, ARMOR = 8, ACCESSORY = 9 };
