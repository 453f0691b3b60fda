#pragma once

#include <array>
#include <string_view>

// The equipment types of item rows (`equipItemType`); their lower-case
// names are the keys of model loading and the equip-slot rows.
class EquipItemType {
 public:
  static constexpr int HEADA = 0;
  static constexpr int HEADB = 1;
  static constexpr int BODY = 2;
  static constexpr int ARM = 3;
  static constexpr int LEG = 4;
  static constexpr int SHIELD = 5;
  static constexpr int NECKLACE = 6;
  static constexpr int RING = 7;
  static constexpr int CAPE = 8;
  static constexpr int FACE = 9;
  static constexpr int HAIR = 10;
  static constexpr int AXE = 11;
  static constexpr int CLUB = 12;
  static constexpr int DAGGER = 13;
  static constexpr int SWORD = 14;
  static constexpr int BOW = 15;
  static constexpr int WAND = 16;
  static constexpr int STAFF = 17;
  static constexpr int SPEAR = 18;
  static constexpr int CROSSBOW = 19;
  static constexpr int CBALL = 20;
  static constexpr int FIST = 21;
  static constexpr int HAMMER = 22;
  static constexpr int SBOOK = 23;
  static constexpr int SM_SKIN = 24;
  static constexpr int HOUSING = 25;
  // The count of types, also the type of an item that has none.
  static constexpr int ITEM_TYPE_MAX = 26;

  // Entry i names the type of value i; the last is "item_type_max".
  static constexpr std::array<std::string_view, ITEM_TYPE_MAX + 1> ItemNames = {
      "heada", "headb", "body",     "arm",   "leg",   "shield", "necklace", "ring",  "cape",
      "face",  "hair",  "axe",      "club",  "dagger", "sword", "bow",      "wand",  "staff",
      "spear", "crossbow", "cball", "fist",  "hammer", "sbook", "sm_skin",  "housing", "item_type_max"};

  static bool IsHousing(int itemType) { return itemType == HOUSING; }
};
