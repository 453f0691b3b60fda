#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"

class GameSkillActData;
class GameSkillData;

// The skill an actor uses in its skill states: its rows, where it aims
// and how fast its animations run.
struct MirelActorSkillUse {
  // SkillType.
  enum class Type { Default = 0, Cast = 1, Cast_Custum = 2, Laser = 3, LinePull = 4 };

  int key = 0;
  std::shared_ptr<GameSkillData> row;
  std::shared_ptr<GameSkillActData> act;
  Type type = Type::Default;
  engine::Vector3 targetPosition;
  engine::Vector3 startPosition;
  std::int64_t targetAID = 0;
  std::int64_t ownerAID = 0;
  float castingDuration = 0.0f;
  float animationSpeed = 1.0f;
  int spawnActorKey = 0;
  // The text put into the effect paths of this cast's clips.
  std::string changeEffect;
};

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
  void SetData(MirelActorSkillUse::Type type, const MirelActorSkillUse& skill, const void* owner, ClipLength length,
               float totalSkillTime = 0.0f);
  void Reset();

  bool bPlay = false;
  float curRemainTick = 0.0f;
  std::vector<std::string> lstAnimName;
  std::vector<float> lstAnimLength;
  float prevSinceStartup = 0.0f;
  MirelActorSkillUse::Type skillType = MirelActorSkillUse::Type::Default;
};
