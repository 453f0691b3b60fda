#pragma once

// The sub-tabs of an inventory list; 1 to 5 are the attribute sub-tabs.
enum class InventorySubTabType : int {
  NONE = 0,
  ATTRIBUTE_FIRE = 1,
  ATTRIBUTE_WATER = 2,
  ATTRIBUTE_WIND = 3,
  ATTRIBUTE_LIGHT = 4,
  ATTRIBUTE_DARK = 5,
  ALL = 6,
  WEAPON = 7,
  ARMOR = 8,
  ACCESSORY = 9,
  CONSUME = 10,
  MATERIAL = 11,
  CONTENTS_MATERIAL = 12,
  RAW_MATERIAL = 13,
  HOUSE = 14,
  FURNITURE = 15,
  LANDSCAPE = 16,
};
