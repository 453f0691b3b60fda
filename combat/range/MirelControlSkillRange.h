#pragma once

#include "combat/range/MirelSkillRange.h"

class MirelControlActor;

// The local player's aiming range, a child of the player made from its
// template on first use and hidden at once. It always draws in the ally
// colour and never hides by itself.
class MirelControlSkillRange final : public MirelSkillRange {
 public:
  static constexpr const char* kTemplate = "GUI/Templates/GamePlay/ControlSkillRangeTemplates.template";

  // The player's range; none when the template cannot be made.
  static MirelControlSkillRange* Of(MirelControlActor& actor);
  // The player's range when it has been made.
  static MirelControlSkillRange* Find(MirelControlActor& actor);

  using MirelSkillRange::Show;
  void Show(float scale, const engine::Vector3& pos, float angle, SkillUIRangeType type);
};
