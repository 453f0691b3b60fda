#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "actor/SkillTypes.h"
#include "core/playfx/MirelActorEvent.h"
#include "engine/math/Vector3.h"
#include "services/CombatFace.h"

class GameSkillActData;
class GameSkillData;

// One skill of one actor, built once from the skill rows and reused for
// every cast: the per-cast fields (target, positions, emitters, act row)
// are overwritten by each server command.
class MirelSkill {
 public:
  MirelSkill();

  int Key = 0;
  int Level = 0;
  SkillType skillType = SkillType::Default;
  SkillUseType skillUseType = SkillUseType::Direct_None;
  SkillDistanceType skillDistanceType = SkillDistanceType::SelfCircle;
  std::shared_ptr<GameSkillData> SkillData;
  // Absent (empty) when the row lists no act keys; a key without a row
  // leaves a null entry.
  std::vector<std::shared_ptr<GameSkillActData>> SkillActDatas;
  std::shared_ptr<GameSkillActData> ActiveSkillActData;
  std::int64_t OwnerAID = 0;
  std::int64_t TargetAID = 0;
  engine::Vector3 StartPosition;
  engine::Vector3 TargetPosition;
  engine::Vector3 TargetPosition2;
  float SkillRange = 0.0f;
  float SkillDgree = 0.0f;
  float SkillWidth = 0.0f;
  float ClickTime = 0.0f;
  float AnimationSpeed = 1.0f;
  int SpawnActorKey = 0;
  float CastingDuration = 0.0f;
  std::string ChangeEffectStr;
  int Opposition = 0;  // MirelPlayerOpposition
  float MyselfSocketEffectScale = 1.0f;
  std::vector<MirelEmitterInfoData> EmitterInfoDatas;

  float AttackSpeed() const { return attackSpeed_; }
  // Also the animation speed: the value when above 0, else 1.
  void SetAttackSpeed(float value);

  bool IsUseSelectAlly() const;
  // Entry `arrayIndex` of the act rows; null when absent.
  const GameSkillActData* GetSkillActData(int arrayIndex) const;
  // The act row a command plays: its own row, else the first of the skill's
  // act rows (`skill`, the actor's record; may be none), else a row that
  // names the skill; none when there is no such row.
  static std::shared_ptr<GameSkillActData> LookUpActData(const MirelActorEvent& event, const MirelSkill* skill);
  // Default, then Laser with emitter keys, then LinePull with line keys.
  void SetSkillType();
  // The event's emitter records, or one record for its target.
  void SetEmitterData(const MirelActorEvent& actorEvent);
  SkillUIRangeType GetSkillSelfRangeUIType() const { return SkillUIRangeType::SelfCircle; }
  SkillUIRangeType GetSkillSelectRangeUIType() const;
  // Clears the per-cast state.
  void Reset();

 private:
  float attackSpeed_ = 1.0f;
};
