// The commands of MirelActor that the command queue runs: moves, attacks,
// skills, casts and the death push.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "actor/MirelActor.h"
#include "actor/event/MirelAbnormalEffect.h"
#include "actor/event/MirelAbnormalEffectHolder.h"
#include "actor/event/MirelActorEventWork.h"
#include "actor/MirelSkill.h"
#include "actor/GameSkillManage.h"
#include "core/MirelHelper.h"
#include "core/playfx/MirelActorEvent.h"
#include "data/rows/GameActorData.h"
#include "data/rows/GameDeathPhysicsData.h"
#include "data/rows/GameNpcType.h"
#include "data/rows/GameSkillActData.h"
#include "data/rows/GameSkillData.h"
#include "data/rows/GameSkillEmitterActData.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "services/ActorPresentationFace.h"
#include "services/CombatFace.h"
#include "services/MirelPlayerOpposition.h"
#include "services/InputCameraFace.h"
#include "services/WorldFace.h"
#include "net/connector/records/shared_character.pb.h"
#include "net/connector/records/shared_texts.pb.h"
#include "util/MirelUtil.h"

namespace {

constexpr float kDeadRigidbodyForce = 0.2f;  // the death push per unit of the physics row's force
constexpr float kArrowSeconds = 5.0f;
constexpr const char* kPlayerNpcType = "player";
constexpr const char* kBigBossRowType = "bigboss";
// The detail-stat lines of a stat record that carry the magic values.
constexpr int kDetailStatMagicAttack = 46;
constexpr int kDetailStatMagicDefence = 47;

// The first integer of a comma-separated key list; none when it has none.
std::optional<int> FirstKey(std::string_view list) {
  // Without a comma find gives npos, and substr then takes the whole list.
  const std::size_t comma = list.find(',');
  std::string_view first = list.substr(0, comma);
  while (!first.empty() && first.front() == ' ') first.remove_prefix(1);
  int value = 0;
  const auto [end, ec] = std::from_chars(first.data(), first.data() + first.size(), value);
  // Parsing stops at the first non-digit, so "12, 34" gives 12 and "7a" gives 7, while "abc", ",5"
  // and an empty list give none.
  if (ec != std::errc() || first.empty()) return std::nullopt;
  return value;
}

}  // namespace

// Both positions are copied out first because the event itself is then moved into the std::any
// handed to the position overload.
bool MirelActor::DoMove(std::shared_ptr<MirelActorEvent> actorEvent) {
  if (!actorEvent) return false;
  const engine::Vector3 current = actorEvent->currentLocation.clientCoord;
  const engine::Vector3 target = actorEvent->targetLocation.clientCoord;
  return DoMove(current, target, std::any(std::move(actorEvent)));
}

// Plays a basic attack. A skill with emitter keys goes through the Skill state and any other
// through Attack; either way the event must still be active and the base model loaded.
void MirelActor::DoAttack(std::shared_ptr<MirelActorEvent> actorEvent) {
  if (!actorEvent || !eventWork_->CheckActiveEvent(*actorEvent) || !model_.IsLoadedBaseModel()) return;
  // The actor's record of the skill decides, as the states play it: an
  // origin skill's record carries the origin's row and act rows.
  const std::shared_ptr<MirelSkill> skill = _skillManage->Get(actorEvent->value);
  if (!skill || !skill->SkillData) return;
  // Without clips to play the actor keeps what it is doing.
  if (!MirelSkill::LookUpActData(*actorEvent, skill.get())) return;
  // Read before the event is moved into the state change, since the pointer is empty afterwards
  // and SetRunningStateEvent still needs both values.
  const std::int64_t seq = actorEvent->seq;
  const int key = actorEvent->value;
  if (skill->SkillData->IsEmitterKeyArray() || skill->SkillData->IsEmitterKeyGArray()) {
    const GameSkillData& row = *skill->SkillData;
    // The opposition comes from the row's attribute here, not from the event as in DoSkill. When
    // the attribute yields None, the actor's own attacker opposition is used.
    skill->Opposition = MirelHelper::GetOpposition(row.Attribute.IsNull() ? nullptr : &row.Attribute.str());
    if (skill->Opposition == static_cast<int>(MirelPlayerOpposition::None)) {
      skill->Opposition = playerData_.AttackerOpposition();
    }
    stateMachine_.ChangeState(MirelActorStateType::Skill, std::any(std::move(actorEvent)), std::any(true));
    // The running event is recorded after ChangeState, under the same state type that was just
    // entered. DoSkillCast relies on this record to recognise a repeated cast.
    eventWork_->SetRunningStateEvent(MirelActorStateType::Skill, seq, key);
    return;
  }
  stateMachine_.ChangeState(MirelActorStateType::Attack, std::any(std::move(actorEvent)));
  eventWork_->SetRunningStateEvent(MirelActorStateType::Attack, seq, key);
}

void MirelActor::DoSkill(std::shared_ptr<MirelActorEvent> actorEvent) {
  if (!actorEvent || !eventWork_->CheckActiveEvent(*actorEvent)) return;
  const std::shared_ptr<MirelSkill> skill = _skillManage->Get(actorEvent->value);
  if (!skill || !skill->SkillData) return;
  // These values are written to the actor's own skill record before the act lookup, so they stay
  // set even when no clips are found and the method returns early.
  skill->Opposition = actorEvent->opposition;
  skill->SetAttackSpeed(actorEvent->attackspd);
  skill->ChangeEffectStr = actorEvent->change_effect;
  if (!MirelSkill::LookUpActData(*actorEvent, skill.get())) {
    // A skill without clips fires its emitters as a laser, if it has any.
    if (skill->SkillData->IsEmitterKeyArray() || skill->SkillData->IsEmitterKeyGArray()) {
      DoSkillWithoutAnimation(*actorEvent, actorEvent->value, actorEvent->opposition, true);
    }
    return;
  }
  // Undoes the death ragdoll before the skill state starts, and clears isAddForce_ so that a later
  // death can push the actor again. It comes after the clip check, so a skill without clips leaves
  // the ragdoll alone.
  RevertPhysicsDead();
  const std::int64_t seq = actorEvent->seq;
  const int key = actorEvent->value;
  stateMachine_.ChangeState(MirelActorStateType::Skill, std::any(std::move(actorEvent)));
  eventWork_->SetRunningStateEvent(MirelActorStateType::Skill, seq, key);
}

// Starts, refreshes or ends a cast. An event with multiSkillCasting only adds effects; otherwise
// the plate is updated first, and then the running cast decides whether the state changes. A
// missing skill record doesn't stop the cast, it only leaves out the casting bar.
void MirelActor::DoSkillCast(std::shared_ptr<MirelActorEvent> actorEvent) {
  if (!actorEvent) return;
  if (actorEvent->multiSkillCasting) {
    // A cast beside the running one: its effects only, no state change.
    DoSkillWithoutAnimation(*actorEvent, actorEvent->multiSkillCasting->skill_key(), actorEvent->opposition, false);
    return;
  }
  const int skillKey = actorEvent->value;
  const std::shared_ptr<MirelSkill> skill = _skillManage->Get(skillKey);
  if (skill) {
    skill->Opposition = actorEvent->opposition;
    skill->SetAttackSpeed(actorEvent->attackspd);
  }
  ShowCastOnPlate(*actorEvent, skill ? skill->SkillData.get() : nullptr);
  // A repeat of the skill already being cast must not enter the state again, which would restart
  // it. It only matters when its time in subId, in milliseconds, is zero or less: then the actor
  // goes idle. With 800 the cast simply goes on.
  if (stateMachine_.IsState(MirelActorStateType::Skill_Casting) &&
      eventWork_->RunningStateSkillKey(MirelActorStateType::Skill_Casting) == skillKey) {
    if (static_cast<float>(actorEvent->subId) * 0.001f <= 0.0f) DoIdle(IdleStatePlayType::None, false);
    return;
  }
  const std::int64_t seq = actorEvent->seq;
  stateMachine_.ChangeState(MirelActorStateType::Skill_Casting, std::any(std::move(actorEvent)));
  eventWork_->SetRunningStateEvent(MirelActorStateType::Skill_Casting, seq, skillKey);
}

// The plate shows the cast: the cancel-HP slider of a cast that damage can
// break, and the cast bar of a skill with a casting time.
void MirelActor::ShowCastOnPlate(const MirelActorEvent& castEvent, const GameSkillData* skill) {
  ActorPresentationFace& presentation = ActorPresentationFace::Get();
  // A maximum of zero marks a cast that has no cancel HP, so no slider is shown. The durations
  // arrive in milliseconds and are passed on in seconds.
  if (const KVNF::PCSKillCasting* cast = castEvent.skillCasting.get(); cast && cast->max_cancel_hp() > 0) {
    presentation.ShowSkillCancelHPSlider(instanceId_, cast->cancel_hp(), cast->max_cancel_hp(),
                                         static_cast<float>(cast->cancel_duration()) / 1000.0f,
                                         static_cast<float>(cast->max_cancel_duration()) / 1000.0f);
  }
  // Both times are milliseconds turned into seconds: a subId of 500 with a casting time of 2000
  // passes 0.5 and 2.0.
  if (skill && skill->skillCastingTime > 0) {
    presentation.PlaySkillCast(instanceId_, static_cast<float>(castEvent.subId) / 1000.0f,
                               static_cast<float>(skill->skillCastingTime) / 1000.0f);
  }
}

// Fires or shows a skill's emitters while the actor's state stays as it is. With isLaser each
// emitter row is launched through CombatFace; without it only the row's create effect is played on
// the socket. Rows are gathered for the given opposition, and nothing happens when the record or
// its rows are missing.
void MirelActor::DoSkillWithoutAnimation(const MirelActorEvent& skillEvent, int skillKey, int opposition,
                                         bool isLaser) {
  // The emitters of the actor's record of the skill (an origin skill fires
  // its origin's).
  const std::shared_ptr<MirelSkill> record = _skillManage->Get(skillKey);
  const GameSkillData* skill = record ? record->SkillData.get() : nullptr;
  std::vector<GameSkillEmitterActData::Ptr> rows;
  if (!skill || !GameSkillEmitterActData::TryGather(*skill, opposition, rows)) return;
  for (const GameSkillEmitterActData::Ptr& row : rows) {
    // A null row gives a null socket, so the check below covers both cases and row can be used
    // freely after it.
    engine::Transform* socket = row ? GetSocketTransform(row->emitterStartNode.str()) : nullptr;
    if (!socket) continue;
    if (isLaser) {
      CombatFace::Get().LaunchWithoutAnimation(*this, skillEvent, socket, row);
      continue;
    }
    const std::string& createEffect = row->emitterCreateEffect.str();
    // The text "null", an empty string and a single character all mean that the row has no create
    // effect.
    if (createEffect == "null" || createEffect.size() <= 1) continue;
    ActorPresentationFace::EffectRequest request;
    request.isCheckIgnoreMaxCnt = isControlActor_;
    request.effectPath = MirelUtil::GetBuffEffectFileNamePath(createEffect);
    request.parent = socket;
    request.isLocalPos = true;
    request.isLocalRot = true;
    // The effect lives as long as the cast: a casting time of 1500 gives 1.5 seconds.
    request.destroyTime = static_cast<float>(skill->skillCastingTime) * 0.001f;
    ActorPresentationFace::Get().PlayAsync(std::move(request));
  }
}

// Applies the camera preset of the capsule the actor is in; the jump's target and time play no
// part. Outside a capsule, or with no preset above zero, the camera is left unchanged.
void MirelActor::DoJumpCamera(const engine::Vector3& /*dstPos*/, float /*maxTime*/) {
  const MirelActorContext::Capsule* capsule = context_.InCapsule();
  if (!capsule) return;
  const std::optional<int> preset = WorldFace::Get().FindLoadedCapsuleCameraPreset(capsule->cuid);
  if (preset && *preset > 0) InputCameraFace::Get().SetContentSet(*preset, true);
}

void MirelActor::SetPCStat(const KVNF::PCStatInfo& pcstat) {
  playerData_.SetPower(pcstat.ap(), pcstat.dp(), pcstat.fp());
  // Magic attack and defence come only from these lines, so a record that lacks one keeps the
  // earlier value. The float is cut to an int: 152.9 is stored as 152.
  for (const KVNF::TextItem& line : pcstat.detail_stat()) {
    if (line.string_id() == kDetailStatMagicAttack) playerData_.SetMap(static_cast<int>(line.fvalue()));
    if (line.string_id() == kDetailStatMagicDefence) playerData_.SetMdp(static_cast<int>(line.fvalue()));
  }
}

// Throws the dying actor away from its killer. The chain runs from the skill to its first act key,
// then to that act's physics row, which supplies the angle and the force range. isAddForce_ limits
// this to one push until RevertPhysicsDead clears it.
void MirelActor::PlayDeadMotion(MirelActor* fromActor, int death_skill_key) {
  if (!fromActor || !actorData_ || !actorData_->deathMotion || isAddForce_) return;
  // Stays -1 when the skill, its key or its act row is missing; the physics row is then looked up
  // under -1, and without a row there is no push.
  int physicsKey = -1;
  if (const std::shared_ptr<GameSkillData> skill = GameSkillData::Find(death_skill_key)) {
    if (const std::optional<int> actKey = FirstKey(skill->skillActKey.str())) {
      if (const std::shared_ptr<GameSkillActData> act = GameSkillActData::Find(*actKey)) physicsKey = act->deathPhysicsNatk;
    }
  }
  const std::shared_ptr<GameDeathPhysicsData> physics = GameDeathPhysicsData::Find(physicsKey);
  if (!physics) return;
  const engine::Vector3 away = Position() - fromActor->Position();
  // The angle is measured from the z axis towards x: an offset of (1, 0, 0) gives 90 degrees, and
  // (-1, 0, 0) gives -90, which becomes 270.
  float yaw = std::atan2(away.x, away.z) * engine::Mathf::Rad2Deg;
  if (yaw < 0.0f) yaw += 360.0f;
  const engine::Vector3 dir =
      engine::Quaternion::Euler(-static_cast<float>(physics->PhsicsValue_angle), yaw, 0.0f) * engine::Vector3(0, 0, 1);
  // Set only once every lookup has succeeded, so an attempt that found no physics row doesn't use
  // up the push.
  isAddForce_ = true;
  // The row's bounds may come in either order, so they are sorted before the draw. A drawn value
  // of 150 becomes a force of 30.
  const int low = std::min(physics->PhysicsValue_Min, physics->PhysicsValue_Max);
  const int high = std::max(physics->PhysicsValue_Min, physics->PhysicsValue_Max);
  const float force = kDeadRigidbodyForce * static_cast<float>(engine::Random::Range(low, high + 1));
  ActorPresentationFace::Get().DeadRagdollMotion(*this, dir * force);
}

void MirelActor::RevertPhysicsDead() {
  isAddForce_ = false;
  ActorPresentationFace::Get().RevertDeadRagdoll(*this);
}

// Shows a hit on the actor, unless its type hides damage or it is dead or groggy. Player types and
// all other types take separate branches, and only the second can play the blended damage motion.
void MirelActor::DoDamage(bool bCritical) {
  const std::shared_ptr<GameNpcType>& npcType = NpcType();
  if (!npcType || !npcType->showDamage || IsDeadOrGrrogy()) return;
  ActorPresentationFace& presentation = ActorPresentationFace::Get();
  const std::optional<ActorPresentationFace::DamageVibration> vibration =
      presentation.GetDamageVibration(*this, bCritical);
  // Shaking needs a vibration setting, a hitActType of 1 and HP left, so the hit that empties the
  // HP doesn't shake the actor.
  const bool shakes = vibration && actorData_ && actorData_->hitActType == 1 && playerData_.CurHP() > 0;
  const auto shake = [&] {
    if (shakes) SetVibration(vibration->duration, vibration->amount);
  };
  if (npcType->stringKey.str() == kPlayerNpcType) {
    if (!isControlActor_) {
      presentation.PlayDamageTwincle(*this);
      shake();
    }
    // Only an idle player plays the damage effect, so a hit doesn't interrupt a move or a skill.
    // It is given the length of the "damage" clip as its duration.
    if (IsActorIdleState()) {
      AddAbnormalEffect(MirelAbnormalEffectType::Damage, model_.GetAnimationLength("damage"), nullptr, "");
    }
    return;
  }
  presentation.PlayDamageTwincle(*this);
  if (!IsActorType(ActorType::TRAP)) shake();
  if (IsSkillState() || !actorData_) return;
  // dmgMotion acts as a chance: at 0.3 the motion plays when the random draw is 0.3 or less.
  if (actorData_->dmgMotion >= engine::Random::value()) presentation.PlayDamageBlendMotion(*this);
}

void MirelActor::SetVibration(float duration, float vibrationAmount) {
  // The controlled actor and big bosses never shake, whoever calls this, so callers such as
  // DoDamage needn't check for them.
  if (isControlActor_ || (actorData_ && actorData_->type.str() == kBigBossRowType)) return;
  vibrationDuration_ = duration;
  vibrationAmount_ = vibrationAmount;
}

void MirelActor::AddArrowEffect(MirelActor* targetActor, const engine::Vector3& projectileDir,
                                const std::string& effectPath) {
  if (!targetActor) return;
  ActorPresentationFace& presentation = ActorPresentationFace::Get();
  // Steps back from the target's centre along the flight path to the side the arrow hits. With the
  // target at (0, 0, 10), direction (0, 0, 1) and radius 2, the point is (0, 0, 8), and the hit
  // socket is picked by its distance to it.
  const engine::Vector3 facing = targetActor->Position() - projectileDir * targetActor->PlayerData().BodyRadius();
  engine::Transform* socket = presentation.GetMinDistHitSocketTransform(*targetActor, facing);
  if (!socket) return;
  presentation.AddArrowEffect(*this, kArrowSeconds, effectPath, socket,
                              engine::Quaternion::LookRotation(projectileDir, engine::Vector3(0, 1, 0)));
}

namespace {

// The Abnormal state is reached through the holder interface; the result is null when that state
// is absent or doesn't implement it, and callers must check.
const MirelAbnormalEffectHolder* HolderOf(const MirelActorStateMachine& machine) {
  return dynamic_cast<const MirelAbnormalEffectHolder*>(machine.GetState(MirelActorStateType::Abnormal));
}

}  // namespace

void MirelActor::AddAbnormalEffect(MirelAbnormalEffectType type, float hideDuration, const MirelBuffEffect* buffEffect,
                                   const std::string& materialName) {
  // HolderOf returns a const pointer so that the const queries can share it; this non-const method
  // drops the const to push an effect.
  auto* holder = const_cast<MirelAbnormalEffectHolder*>(HolderOf(stateMachine_));
  if (!holder) return;
  holder->AbnormalEffect().PushEffect(type, hideDuration, buffEffect, materialName);
  // The effect is pushed first, so the state finds it on entry. An actor already in Abnormal isn't
  // sent there again; the new effect just joins the holder.
  if (!stateMachine_.IsState(MirelActorStateType::Abnormal)) stateMachine_.ChangeState(MirelActorStateType::Abnormal);
}

bool MirelActor::IsAbnormalEffect(MirelAbnormalEffectType type) const {
  const MirelAbnormalEffectHolder* holder = HolderOf(stateMachine_);
  return holder && holder->AbnormalEffect().IsPlayEffect(type);
}

bool MirelActor::IsFreezeAbnormalState() const {
  // The effects count only while Abnormal is the current state. IsThrownOrPulled has no such check
  // and asks the holder alone.
  if (!stateMachine_.IsState(MirelActorStateType::Abnormal)) return false;
  for (MirelAbnormalEffectType type : {MirelAbnormalEffectType::Airborne, MirelAbnormalEffectType::KnockbackPulling,
                                       MirelAbnormalEffectType::Stun, MirelAbnormalEffectType::Pertrification}) {
    if (IsAbnormalEffect(type)) return true;
  }
  return false;
}

bool MirelActor::IsThrownOrPulled() const {
  return IsAbnormalEffect(MirelAbnormalEffectType::Airborne) ||
         IsAbnormalEffect(MirelAbnormalEffectType::KnockbackPulling);
}

void MirelActor::DoSleep() {
  InputCameraFace::Get().HideMoveCursor();
  // Sleep is a Stun with a duration of 60, so IsStun-type checks such as IsFreezeAbnormalState
  // report it as well while it plays.
  AddAbnormalEffect(MirelAbnormalEffectType::Stun, 60.0f, nullptr, std::string());
}
