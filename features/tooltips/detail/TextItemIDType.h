#pragma once

namespace Define::Inventory {

// The kinds of an item's property entries that the tooltips read.
enum class TextItemIDType : int {
  MainAbility = 1,
  SubAbility = 2,
  Skill = 7,
  DefalutState = 8,
  SetEffect = 12,
  BeautyPoint = 15,
  RequireHousingLevel = 17,
  ItemLevel = 18,
  GameMachine = 20,
};

}  // namespace Define::Inventory
