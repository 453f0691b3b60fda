#pragma once

#include <string>
#include <vector>

#include "actor/SkillTypes.h"
#include "core/playfx/MirelActorEvent.h"

class GameSkillActData;
class MirelActor;
class NullableString;

// The skill animation plan: animation names with their lengths in
// seconds, played one after another; its end finishes the skill. Filled
// from the act row of the actor's current skill by the skill's kind:
// ready, cast and cast end before the fire clip of a plain skill without
// casting (ready and cast for an emitter or line skill); the ready, the
// cast for what is left of the casting time and the cast end for a cast;
// ready, the cast when the act waits for it, and fire for a custom cast. A
// clip the act does not name or the actor cannot play is left out.
class DoSkillPlayItem {
 public:
  bool IsPlay() const { return bPlay; }
  // Appends the plan for the actor's current skill (the owner resets it
  // first); the skill state's moves stretch the last clip when the clips
  // are shorter.
  void SetData(SkillType type, const MirelActor& actor);
  // One clip of the actor's current skill: available when the skill has an
  // act row naming the clip (not "null") and the actor has a model; its
  // length is the model's at the skill's speed (0 when the model does not
  // have it). Otherwise 0, an empty name and false.
  bool GetPlayAniReadyData(const MirelActor& actor, float& animLength, std::string& animName) const;
  bool GetPlayAniCastData(const MirelActor& actor, float& animLength, std::string& animName) const;
  bool GetPlayAniCastEndData(const MirelActor& actor, float& animLength, std::string& animName) const;
  bool GetPlayAniFireData(const MirelActor& actor, float& animLength, std::string& animName) const;
  // The projectile targets handed to the launch: a copy of `emitters`.
  void SetEmitterData(const std::vector<MirelEmitterInfoData>& emitters);
  void Reset();

  bool bPlay = false;
  float curRemainTick = 0.0f;
  std::vector<std::string> lstAnimName;
  std::vector<float> lstAnimLength;
  std::vector<MirelEmitterInfoData> lstEmitterInfoData;
  float prevSinceStartup = 0.0f;
  SkillType skillType = SkillType::Default;

 private:
  using ClipOfAct = const NullableString GameSkillActData::*;
  static bool GetPlayAniData(const MirelActor& actor, ClipOfAct clip, float& animLength, std::string& animName);
  // Appends the clip when available; its length (0 when not).
  float Append(bool available, float animLength, const std::string& animName);
};
