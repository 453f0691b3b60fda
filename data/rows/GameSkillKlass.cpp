/*
 * Decides which classes and weapons may use a skill. Names and equip item numbers are turned into
 * flag values, which the checks compare with the masks stored in the skill's row. Each check
 * queries GameDB anew through Find, so nothing is cached between calls.
 */
#include "data/rows/GameSkillKlass.h"

#include <string>

#include "data/rows/RowText.h"
#include "data/store/GameDB.h"
#include "util/StringHelpers.h"

GameSkillKlass::Ptr GameSkillKlass::Find(std::int32_t skillKey) {
  auto row = std::make_shared<GameSkillKlass>();
  return GameDB::Find(skillKey, row) ? row : nullptr;
}

WeaponItemType GameSkillKlass::GetSkillItemType(std::string_view itemType) {
  const std::string name = StringHelpers::Lower(itemType);
  // The first match wins, so a name with both "sword" and "bow" in it gives Sword.
  if (RowText::Contains(name, "sword")) return WeaponItemType::Sword;
  if (RowText::Contains(name, "fist")) return WeaponItemType::Fist;
  if (RowText::Contains(name, "wand")) return WeaponItemType::Wand;
  if (RowText::Contains(name, "bow")) return WeaponItemType::Bow;
  if (RowText::Contains(name, "cball")) return WeaponItemType::Cball;
  return WeaponItemType::None;
}

WeaponItemType GameSkillKlass::GetSkillItemType(std::int32_t equipItemType) {
  switch (equipItemType) {
    case kEquipSword: return WeaponItemType::Sword;
    case kEquipWand: return WeaponItemType::Wand;
    case kEquipBow: return WeaponItemType::Bow;
    case kEquipCball: return WeaponItemType::Cball;
    case kEquipFist: return WeaponItemType::Fist;
    default: return WeaponItemType::None;
  }
}

ActorKlassType GameSkillKlass::GetActorKlass(std::string_view klass) {
  const std::string name = StringHelpers::Lower(klass);
  // Compared as a whole, unlike the names below: "klass_all_x" is not All and ends as None.
  if (name == "klass_all") return ActorKlassType::All;
  if (RowText::Contains(name, "humanm")) return ActorKlassType::humanM;
  if (RowText::Contains(name, "humanw")) return ActorKlassType::humanW;
  return ActorKlassType::None;
}

bool GameSkillKlass::IsPossibleSkill(std::int32_t skillKey, ActorKlassType klass) {
  const Ptr row = Find(skillKey);
  // One shared bit is enough: a mask of 3 accepts flag 2 (2 & 3 = 2) but not flag 4 (4 & 3 = 0).
  return row && (static_cast<std::uint32_t>(klass) & row->actorKlass) != 0;
}

bool GameSkillKlass::IsSkillItemType(std::int32_t skillKey, WeaponItemType type) {
  const Ptr row = Find(skillKey);
  return row && (static_cast<std::uint32_t>(type) & row->weaponItemType) != 0;
}

WeaponItemType GameSkillKlass::GetSkillWeaponType(std::int32_t skillKey) {
  const Ptr row = Find(skillKey);
  // The mask is cast as it stands and may hold several kinds at once, so test it by bit, not with
  // ==.
  return row ? static_cast<WeaponItemType>(row->weaponItemType) : WeaponItemType::None;
}
