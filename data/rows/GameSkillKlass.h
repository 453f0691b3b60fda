#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "data/rows/ActorKlassType.h"
#include "data/rows/WeaponItemType.h"
#include "data/tables/GameSkillKlassFields.h"

// Per skill, the actor classes and weapon kinds that may use it, and the
// rules that turn class and item type names into those flags.
class GameSkillKlass : public GameSkillKlassFields {
 public:
  using Ptr = std::shared_ptr<GameSkillKlass>;

  // The equip item types (EquipItemType) that are weapons.
  static constexpr std::int32_t kEquipSword = 14;
  static constexpr std::int32_t kEquipBow = 15;
  static constexpr std::int32_t kEquipWand = 16;
  static constexpr std::int32_t kEquipCball = 20;
  static constexpr std::int32_t kEquipFist = 21;

  static Ptr Find(std::int32_t skillKey);

  // The weapon kind a (lower-cased) item type name contains: "sword", "fist",
  // "wand", "bow", "cball", tested in this order; None otherwise.
  static WeaponItemType GetSkillItemType(std::string_view itemType);
  static WeaponItemType GetSkillItemType(std::int32_t equipItemType);
  // "klass_all" (any case) is All; names containing "humanm" or "humanw"
  // (any case) give those classes; anything else None.
  static ActorKlassType GetActorKlass(std::string_view klass);

  // False for a skill without a row; else whether the flags share a bit.
  static bool IsPossibleSkill(std::int32_t skillKey, ActorKlassType klass);
  static bool IsSkillItemType(std::int32_t skillKey, WeaponItemType type);
  // The row's weapon kinds, None for a skill without a row.
  static WeaponItemType GetSkillWeaponType(std::int32_t skillKey);
};
