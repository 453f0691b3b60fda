#pragma once

#include <cstdint>

// The weapon kinds as flags; GameSkillKlass.weaponItemType holds a set of them.
enum class WeaponItemType : std::uint32_t {
  None = 0x4,
  Wand = 0x8,
  Sword = 0x10,
  Bow = 0x20,
  Cball = 0x40,
  Guadian = 0x80,
  Fist = 0x100,
  All = 0x7FFFFFFF,
};

// The value's name ("Sword"); "" for a combination of flags.
const char* ToString(WeaponItemType type);
