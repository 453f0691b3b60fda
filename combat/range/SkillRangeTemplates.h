#pragma once

#include <string_view>

// The template builders of the ground markers: "ControlSkillRange" (the
// local player's aiming range), "FiredSkillRange" (a pooled range of a
// fired skill) and "DrawRingProjector" (the target search ring). The ranges
// make the five decals under one counter-rotated child:
// the circle around the caster, the sector, the circle at a point, the
// rectangle and the holder of the two half rectangles.
class SkillRangeTemplates {
 public:
  static constexpr std::string_view kControlBuilder = "ControlSkillRange";
  static constexpr std::string_view kFiredBuilder = "FiredSkillRange";
  static constexpr std::string_view kRingBuilder = "DrawRingProjector";
  // A summoned monster's bottom circle, its range decal on the first child.
  static constexpr std::string_view kBottomCircleBuilder = "SummonBottomCircle";
  static void Register();
};
