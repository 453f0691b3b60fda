#pragma once

// The equipment sorts of item rows (`equipItemSortType`).
class EquipItemSortType {
 public:
  static constexpr int WEAPON = 1;
  static constexpr int ARMOR = 2;
  static constexpr int ACCESSORY = 3;
  static constexpr int SHAPE = 4;
  static constexpr int MAX = 5;
};
