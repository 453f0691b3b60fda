#pragma once

// The kinds a skill is sorted by (values as in data and on the wire).
enum class SkillType : int { Default = 0, Cast = 1, Cast_Custum = 2, Laser = 3, LinePull = 4 };

enum class SkillUseType : int {
  Passive = 0,
  Direct_None = 1,
  Direct_Enemy = 2,
  Direct_Enemy_RangeCheck = 3,
  Select_Ally = 4,
  Select_Party = 5,
  Select_Enemy = 6,
  Select_Position = 7,
  Groggy_Resurrection = 8,
  OnOff = 9,
};

enum class SkillDistanceType : int {
  SelfCircle = 0,
  TargetCircle = 1,
  SelfCone = 2,
  TargetCone = 3,
  SelfRectangle = 4,
  TargetTransfer = 5,
  Solo = 6,
};
