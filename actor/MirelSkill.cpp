/*
 * Holds the rules that turn skill rows and server events into the state of one cast. LookUpActData
 * picks the act row, SetEmitterData fills the emitter records, and SetSkillType and
 * GetSkillSelectRangeUIType derive the effect kind and the range display. Reset prepares the same
 * object for another cast.
 */
#include "actor/MirelSkill.h"

#include "data/rows/GameSkillActData.h"
#include "data/rows/GameSkillData.h"

MirelSkill::MirelSkill() = default;

void MirelSkill::SetAttackSpeed(float value) {
  // The raw value is kept even at 0 or below; only the animation speed falls back to 1.
  attackSpeed_ = value;
  AnimationSpeed = value > 0.0f ? value : 1.0f;
}

bool MirelSkill::IsUseSelectAlly() const {
  return skillUseType == SkillUseType::Select_Party || skillUseType == SkillUseType::Select_Ally;
}

std::shared_ptr<GameSkillActData> MirelSkill::LookUpActData(const MirelActorEvent& event, const MirelSkill* skill) {
  std::shared_ptr<GameSkillActData> act = GameSkillActData::Find(event.value2);
  // An empty first entry, left by a key without a row, still falls through to the search by skill
  // key.
  if (!act && skill && !skill->SkillActDatas.empty()) act = skill->SkillActDatas.front();
  if (!act) act = GameSkillActData::FindBySkillKey(event.value);
  return act;
}

const GameSkillActData* MirelSkill::GetSkillActData(int arrayIndex) const {
  if (arrayIndex < 0 || static_cast<std::size_t>(arrayIndex) >= SkillActDatas.size()) return nullptr;
  return SkillActDatas[static_cast<std::size_t>(arrayIndex)].get();
}

void MirelSkill::SetSkillType() {
  skillType = SkillType::Default;
  if (!SkillData) return;
  if (SkillData->IsEmitterKeyArray() || SkillData->IsEmitterKeyGArray()) skillType = SkillType::Laser;
  // Tested last, so a skill with both emitter and line keys ends as LinePull.
  if (SkillData->IsLineActKeyArray()) skillType = SkillType::LinePull;
}

void MirelSkill::SetEmitterData(const MirelActorEvent& actorEvent) {
  EmitterInfoDatas.clear();
  if (!actorEvent.lstEmitterInfoData.empty()) {
    EmitterInfoDatas = actorEvent.lstEmitterInfoData;
    return;
  }
  // Without records the event's own target becomes the single emitter, so the list is not empty
  // after this call.
  MirelEmitterInfoData one;
  one.type = MirelEmitterInfoDataType::DEFAULT;
  one.target_id = actorEvent.targetInstanceId;
  one.target_pos = actorEvent.targetLocation.clientCoord;
  EmitterInfoDatas.push_back(one);
}

SkillUIRangeType MirelSkill::GetSkillSelectRangeUIType() const {
  // The distance type matters only for skills aimed at a party member or a position; the others
  // show the circle around the caster.
  if (skillUseType != SkillUseType::Select_Party && skillUseType != SkillUseType::Select_Position) {
    return SkillUIRangeType::SelfCircle;
  }
  switch (skillDistanceType) {
    case SkillDistanceType::SelfCircle:
    case SkillDistanceType::TargetCircle:
      return SkillUIRangeType::TargetCircle;
    case SkillDistanceType::SelfCone:
    case SkillDistanceType::TargetCone:
      return SkillUIRangeType::Angle;
    case SkillDistanceType::SelfRectangle:
      return SkillUIRangeType::Rectangle;
    default:
      return SkillUIRangeType::SelfCircle;
  }
}

// The key, level, rows and range sizes stay, as do TargetAID, StartPosition and TargetPosition2,
// which keep their last values until they are overwritten.
void MirelSkill::Reset() {
  SpawnActorKey = 0;
  CastingDuration = 0.0f;
  ClickTime = 1.0f;
  AnimationSpeed = 1.0f;
  MyselfSocketEffectScale = 0.0f;
  TargetPosition = engine::Vector3();
  Opposition = 0;
  attackSpeed_ = 0.0f;
  EmitterInfoDatas.clear();
  ChangeEffectStr.clear();
}
