#pragma once

// What an inventory item allows (its record's enable list) and the badges
// its icon carries, as the tooltips read them.
enum class ItemEnable : int { Disassemble = 1, Enchant = 2, Equip = 6, UnEquip = 7, Use = 8 };
enum class ItemBadge : int { Lock = 2, Quest_Lock = 3, NotTradeable = 6 };
