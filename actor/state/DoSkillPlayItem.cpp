/*
 * Turns the act row of an actor's current skill into two parallel lists, clip names and seconds,
 * that are played in order. SetData picks the clips by skill type; each one goes through a lookup
 * that reads one column of the row and asks the model for the length, and Append then adds name
 * and length together so that the lists stay the same size. SetData only adds to the lists, so
 * without a Reset in between, the former skill's clips would stay in front.
 */
#include "actor/state/DoSkillPlayItem.h"

#include "actor/MirelActor.h"
#include "actor/MirelSkill.h"
#include "actor/state/MirelActorSkillState.h"
#include "actor/state/MirelModel.h"
#include "data/rows/GameSkillActData.h"
#include "data/rows/GameSkillData.h"
#include "engine/core/SceneObject.h"

// `clip` is a pointer to one of the row's name columns, which lets the four public lookups share
// this body. Both outputs are cleared first, so every early return leaves 0 and an empty name.
bool DoSkillPlayItem::GetPlayAniData(const MirelActor& actor, ClipOfAct clip, float& animLength,
                                     std::string& animName) {
  animLength = 0.0f;
  animName.clear();
  const MirelSkill* skill = actor.CurSkillState().get();
  const GameSkillActData* act = skill ? skill->ActiveSkillActData.get() : nullptr;
  if (!act) return false;
  const NullableString& res = act->*clip;
  // An empty name names no clip either: nothing could be played.
  if (res.IsNullOrEmpty() || res.str() == "null") return false;
  MirelModel* model = actor.sceneObject()->GetComponent<MirelModel>();
  if (!model) return false;
  animName = std::string(res.str());
  animLength = model->GetAnimationLength(animName, skill->AnimationSpeed);
  return true;
}

bool DoSkillPlayItem::GetPlayAniReadyData(const MirelActor& actor, float& animLength, std::string& animName) const {
  return GetPlayAniData(actor, &GameSkillActData::skillReadyRes, animLength, animName);
}

bool DoSkillPlayItem::GetPlayAniCastData(const MirelActor& actor, float& animLength, std::string& animName) const {
  return GetPlayAniData(actor, &GameSkillActData::skillCastRes, animLength, animName);
}

bool DoSkillPlayItem::GetPlayAniCastEndData(const MirelActor& actor, float& animLength, std::string& animName) const {
  return GetPlayAniData(actor, &GameSkillActData::skillCastEndRes, animLength, animName);
}

bool DoSkillPlayItem::GetPlayAniFireData(const MirelActor& actor, float& animLength, std::string& animName) const {
  return GetPlayAniData(actor, &GameSkillActData::skillFireRes, animLength, animName);
}

float DoSkillPlayItem::Append(bool available, float animLength, const std::string& animName) {
  if (!available) return 0.0f;
  lstAnimName.push_back(animName);
  lstAnimLength.push_back(animLength);
  return animLength;
}

void DoSkillPlayItem::SetData(SkillType type, const MirelActor& actor) {
  const MirelSkill* skill = actor.CurSkillState().get();
  const GameSkillData* row = skill ? skill->SkillData.get() : nullptr;
  // Needs a skill row: without one this is false, and a Default or Laser skill gets its fire clip
  // alone. A row with cast type "none" but a casting time above 0 also counts as casting.
  const bool noCasting = row && row->skillCastType.str() == "none" && row->skillCastingTime <= 0;
  using Lookup = bool (DoSkillPlayItem::*)(const MirelActor&, float&, std::string&) const;
  // Takes a lookup as a member pointer and returns the seconds it added, 0 for a clip left out;
  // the Cast branch uses that return value for its subtraction.
  const auto add = [&](Lookup lookup) {
    float length = 0.0f;
    std::string name;
    const bool available = (this->*lookup)(actor, length, name);
    return Append(available, length, name);
  };
  const auto ready = [&] { return add(&DoSkillPlayItem::GetPlayAniReadyData); };
  const auto cast = [&] { return add(&DoSkillPlayItem::GetPlayAniCastData); };
  const auto castEnd = [&] { return add(&DoSkillPlayItem::GetPlayAniCastEndData); };
  const auto fire = [&] { return add(&DoSkillPlayItem::GetPlayAniFireData); };
  switch (type) {
    case SkillType::Default:
      if (noCasting) {
        ready();
        cast();
        castEnd();
      }
      fire();
      break;
    case SkillType::Laser:
    case SkillType::LinePull:
      if (noCasting) {
        ready();
        cast();
      }
      fire();
      break;
    case SkillType::Cast: {
      const float readyLength = ready();
      float endLength = 0.0f;
      std::string endName;
      // The cast-end clip is looked up before the cast, whose length depends on it, but appended
      // after it to keep the playing order.
      const bool hasEnd = GetPlayAniCastEndData(actor, endLength, endName);
      // The cast fills the server's casting time left after the ready and
      // cast-end clips (negative when they are longer: the state then moves
      // on at its next frame).
      float castLength = 0.0f;
      std::string castName;
      if (GetPlayAniCastData(actor, castLength, castName)) {
        // With a casting time of 2.0 s, a ready clip of 0.5 and a cast end of 0.3, the cast gets
        // 1.2 s, and the three add up to 2.0 again. The clip's own length in castLength is not
        // used.
        Append(true, skill->CastingDuration - readyLength - endLength, castName);
      }
      Append(hasEnd, endLength, endName);
      break;
    }
    case SkillType::Cast_Custum:
      ready();
      if (skill && skill->ActiveSkillActData && skill->ActiveSkillActData->skilllCastWait >= 1) cast();
      fire();
      break;
  }
  float sum = 0.0f;
  for (const float seconds : lstAnimLength) sum += seconds;
  const auto* skillState = dynamic_cast<const MirelActorSkillState*>(actor.ActorStateMachine().CurrentState());
  const float totalSkillTime = skillState ? skillState->GetTotalSkillTime() : 0.0f;
  // The total is 0 when the current state is not a skill state. The empty check comes first
  // because back() on an empty vector is undefined.
  if (!lstAnimLength.empty() && totalSkillTime > sum) lstAnimLength.back() = totalSkillTime;
  skillType = type;
  curRemainTick = 0.0f;
  // Set even when no clip was found, so playing does not imply that the lists hold an entry.
  bPlay = true;
}

void DoSkillPlayItem::SetEmitterData(const std::vector<MirelEmitterInfoData>& emitters) {
  lstEmitterInfoData = emitters;
}

void DoSkillPlayItem::Reset() {
  skillType = SkillType::Default;
  curRemainTick = 0.0f;
  lstAnimName.clear();
  lstAnimLength.clear();
  lstEmitterInfoData.clear();
  bPlay = false;
}
