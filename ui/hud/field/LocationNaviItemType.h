#pragma once

// The kinds of compass markers.
enum class LocationNaviItemType : int {
  None = 0,
  Party = 1,
  Portal = 2,
  Friend = 3,
  Marking = 4,
  Quest_Accept = 5,
  Quest_Complete = 6,
  SOS = 7,
  BossDir = 8,
  TowerEnterance = 9,
};
