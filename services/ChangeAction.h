#pragma once

namespace Define::Inventory {

// The `action` of an item change request.
enum class ChangeAction : int {
  IncreaseCapacity = 1,
  Move = 2,
  Disassemble = 3,
  Enchant = 4,
  Lock = 5,
  UnLock = 6,
  OptionSuccession = 7,
  Equip = 8,
  TakeOff = 9,
  Use = 10,
  EnchantSuccession = 11,
  Auto_Equip_Active = 12,
  Auto_Equip_Deactive = 13,
  Equip_Look = 15,
  TakeOff_Look = 16,
  Dye = 17,
  MultiEnchant = 18,
};

}  // namespace Define::Inventory
