#pragma once

#include <optional>
#include <string>
#include <vector>

#include "actor/SkillTypes.h"

class MirelSkill;

// The skill animation plan: animation names with their lengths in
// seconds, played one after another; its end finishes the skill. Filled
// from the skill's act data by the skill's kind: ready, cast and cast end
// before the fire clip of a plain skill without casting (ready and cast for
// an emitter or line skill); the ready, the cast for what is left of the
// casting time and the cast end for a cast; ready, the cast when the act
// waits for it, and fire for a custom cast. A clip the act does not name
// or the actor cannot play is left out.
class DoSkillPlayItem {
 public:
  // The length of a clip at the skill's speed; none when the actor has no
  // model (0 for a clip the model does not have).
  using ClipLength = std::optional<float> (*)(const void* owner, const std::string& clip, float speed);

  // Appends the plan; `totalSkillTime` (the skill state's moves, 0 for
  // none) stretches the last clip when the clips are shorter.
  void SetData(SkillType type, const MirelSkill& skill, const void* owner, ClipLength length,
               float totalSkillTime = 0.0f);
  void Reset();

  bool bPlay = false;
  float curRemainTick = 0.0f;
  std::vector<std::string> lstAnimName;
  std::vector<float> lstAnimLength;
  float prevSinceStartup = 0.0f;
  SkillType skillType = SkillType::Default;
};
