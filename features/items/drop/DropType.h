#pragma once

// What a drop object shows. Ordinary items drop as SWORD; the experience
// and level-up rewards fly by the skill HUD instead of an item trail.
enum class DropType : int {
  SWORD = 0,
  ARM = 1,
  ARMOR = 2,
  HEAD = 3,
  LEG = 4,
  COIN = 5,
  POTION = 6,
  CAPE = 7,
  NECKLACE = 8,
  RING = 9,
  SHIELD = 10,
  CRYSTAL = 11,
  ENCHANTSTONE = 12,
  MANA_POTION = 13,
  SUMMONSTONE = 14,
  PACKAGERANDOM = 15,
  REWARD_EXP = 16,
  REWARD_LEVELUP = 17,
  MAX = 18,
};
