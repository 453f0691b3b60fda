/*
 * Maps a single weapon flag to its name by exact value, so a set such as Wand with Sword (0x18)
 * matches no case and gives "".
 */
#include "data/rows/WeaponItemType.h"

const char* ToString(WeaponItemType type) {
  switch (type) {
    case WeaponItemType::None: return "None";
    case WeaponItemType::Wand: return "Wand";
    case WeaponItemType::Sword: return "Sword";
    case WeaponItemType::Bow: return "Bow";
    case WeaponItemType::Cball: return "Cball";
    case WeaponItemType::Guadian: return "Guadian";
    case WeaponItemType::Fist: return "Fist";
    case WeaponItemType::All: return "All";
  }
  return "";
}
