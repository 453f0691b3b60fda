#pragma once

#include <string_view>

namespace engine {
class SceneObject;
}

// The template builders of the roulette: "RouletteTable" (an actor model,
// as "ActorModel" makes it from the same parameters, carrying the table:
// its board with one collider per bet cell, the highlights, the result
// plate and marker, the wheel and ball, and the two camera view points),
// "RouletteChip" (one chip model), "RouletteChipStack", "RouletteResultText"
// (the text of a player's gain or loss) and the roulette HUD.
class MirelRouletteTemplates {
 public:
  static constexpr std::string_view kTableBuilder = "RouletteTable";
  static constexpr std::string_view kChipBuilder = "RouletteChip";
  static constexpr std::string_view kChipStackBuilder = "RouletteChipStack";
  // A player's gain or loss over its head: a text in 3D.
  static constexpr std::string_view kResultTextBuilder = "RouletteResultText";
  // The launch state the sample table's ball plays, and the lengths of the
  // sample clips.
  static constexpr const char* kLaunchState = "launch_01";
  static constexpr float kLaunchSeconds = 6.0f;
  static constexpr float kIdleSeconds = 4.0f;
  static constexpr float kCellSize = 0.1f;

  static void Register();
  // The table's parts under `root` (without the actor model).
  static void BuildTable(engine::SceneObject& root);
  static void BuildChip(engine::SceneObject& root);
  static void BuildChipStack(engine::SceneObject& root);
  static void BuildResultText(engine::SceneObject& root);
};
