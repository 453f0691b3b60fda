/*
 * Plays one skill command from entry to exit. EnterState copies the event's data into the actor's
 * own skill record and queues the skill movements. UpdateState then runs two independent timers:
 * one counts down to the moment the base class plan is filled, the other releases queued moves one
 * by one. Both depend on the event, the skill record and its act data, so UpdateState does nothing
 * beyond the base update when one is missing. LeaveState must empty the queue, because EnterState
 * only appends to it.
 */
#include "actor/state/MirelActorSkillState.h"

#include <algorithm>

#include "actor/ActorCodes.h"
#include "actor/AnimationState.h"
#include "actor/MirelActor.h"
#include "actor/MirelActorManager.h"
#include "actor/MirelActorTransform.h"
#include "actor/GameSkillManage.h"
#include "actor/state/MirelActorAttackState.h"
#include "actor/state/MirelModel.h"
#include "core/MirelClock.h"
#include "core/playfx/MirelActorEvent.h"
#include "data/rows/GameActorData.h"
#include "data/rows/GameSkillActData.h"
#include "data/rows/GameSkillData.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "net/connector/records/shared_commands.pb.h"
#include "services/CombatFace.h"
#include "services/HudFace.h"
#include "services/InputCameraFace.h"
#include "services/PlatformFace.h"

namespace {

constexpr float kSlotParticleSeconds = 3.0f;

}  // namespace

void MirelActorSkillState::EnterState() {
  MirelActorState::EnterState();
  const auto* event = Param<std::shared_ptr<MirelActorEvent>>(paramObj0);
  _actorEvent = event ? *event : nullptr;
  const bool* normal = Param<bool>(paramObj1);
  _IsNormalAttack = normal && *normal;
  _target = nullptr;
  if (!_actorEvent) return;
  // This has to follow the base EnterState, which calls DisableFixMove and would cancel a position
  // fix requested earlier.
  _actor->DoFixMovePos(_actorEvent->currentLocation.clientCoord, 2.0f);
  for (const KVNF::SkillMoveCommand& move : _actorEvent->skill_move_list) {
    MirelActorSkillMoveCommand command;
    // The wait is measured from the event's creation, so time already lost before this state was
    // entered counts towards it. The subtraction in UpdateState needs created_time to be on the
    // MirelClock realtime scale. The factor 0.001 turns a duration of 350 into 0.35.
    command.prev_time = _actorEvent->created_time;
    command.duration = static_cast<float>(move.duration()) * 0.001f;
    command.movetime = static_cast<float>(move.movetime()) * 0.001f;
    command.AffectorModulesKey = move.affectormodules();
    command.target_pos = engine::Vector3(move.target_pos().x(), move.target_pos().y(), move.target_pos().z());
    command.jump = move.jump();
    lstSkillMoveCommand.push_back(command);
  }
  _bSkill_Excute = false;
  _skill_excute_duration = _actorEvent->skill_duration * 0.001f;
  _skill_excute_prev_time = _actorEvent->created_time;
  // The actor's own record of the skill: the command aims it, and the
  // slot, the launches and the effects read it from there.
  _skill = _actor->SkillManage().Get(_actorEvent->value);
  // DoSkill reads the skill back from the actor, not from _skill, so the two must name the same
  // record before the plan is filled.
  _actor->SetCurrentSkill(_skill);
  _target = MirelActorManager::GetActor(_actorEvent->targetInstanceId);
  if (!_skill) {
    // A skill without a row cannot be played: the actor stands.
    engine::Log::Error("actor", "MirelActorSkillState.EnterState - no skill row, skillKey : {}, instanceID : {}",
                       _actorEvent->value, _actor->InstanceID());
    _actor->DoIdle(IdleStatePlayType::None, false);
    return;
  }
  _skill->TargetPosition = _actorEvent->targetLocation.clientCoord;
  _skill->StartPosition = _actorEvent->currentLocation.clientCoord;
  _skill->SetEmitterData(*_actorEvent);
  _skill->SetSkillType();
  _skill->TargetAID = _actorEvent->targetInstanceId;
  _skill->OwnerAID = _actor->InstanceID();
  _skill->SpawnActorKey = _actorEvent->spawn_actor_key;
  _skill->ChangeEffectStr = _actorEvent->change_effect;
  _skill->ActiveSkillActData =
      MirelActorAttackState::FindActData(*_actorEvent, _skill.get(), "MirelActorSkillState", _actor->InstanceID());
  // StartMove reads the jump heights from the act data without a null check. It relies on this
  // exit and on the same test in UpdateState.
  if (!_skill->ActiveSkillActData) {
    _actor->DoIdle(IdleStatePlayType::None, false);
    return;
  }
  if (_actor->IsControlActor()) ShowPlayersSkillStart();
  WriteSkillAttribution();
  MirelActorAttackState::FaceCameraToTarget(*_actor, _target);
}

// The attribution events of one skill used on either of two creatures.
void MirelActorSkillState::WriteSkillAttribution() const {
  if (_skill->Key != kAttributionSkillKey) return;
  const MirelActor* target = MirelActorManager::GetActor(_skill->TargetAID);
  if (!target) return;
  // The two keys differ, so at most one of these writes happens per skill use.
  if (target->ActorKey() == kAttributionActorKeyA) PlatformFace::Get().WriteDefaultManualKey(kAttributionManualKeyA);
  if (target->ActorKey() == kAttributionActorKeyB) PlatformFace::Get().WriteDefaultManualKey(kAttributionManualKeyB);
}

// The player's skill flashes its slot and shows the target it aims at.
void MirelActorSkillState::ShowPlayersSkillStart() {
  InputCameraFace::Get().HideMoveCursor();
  CombatFace::Get().ShowSkillSlotParticle(_skill->Key, CombatFace::kSkillSlotParticleUse, kSlotParticleSeconds);
  // A skill aimed at the player's own actor leaves the selected-actor display alone.
  if (_target && _target != _actor) HudFace::Get().ShowSelectActorInfo(_target->InstanceID());
}

// The skill's reach from the caster: a normal attack's is the player
// data's (and it plays at the attack speed), any other the row's. The
// caster's socket effects grow with the body the caster really has against
// the row's (1 when neither has a size).
void MirelActorSkillState::SetCasterReach() {
  const MirelPlayerData& data = _actor->PlayerData();
  float range = 0.0f;
  if (_IsNormalAttack) {
    range = data.AttackRange();
    // UpdatePlaySkillAnim passes this speed to the model with every named clip, so it must be set
    // before the plan's first step. Other skills keep the speed already in their record.
    _skill->AnimationSpeed = data.Attackspd();
  } else {
    range = static_cast<float>(_skill->SkillData->skillRange) * 0.01f;
  }
  const float rowBody = _actor->ActorData() ? static_cast<float>(_actor->ActorData()->bodySize) * 0.005f : 0.0f;
  const float denominator = range + rowBody;
  // With skillRange 250 and bodySize 80 the row gives 2.5 + 0.4 = 2.9; a real body radius of 0.8
  // gives 3.3, so the effects scale by about 1.14. The test on the denominator prevents a division
  // by zero.
  _skill->MyselfSocketEffectScale = denominator > 0.0f ? (range + data.BodyRadius()) / denominator : 1.0f;
  _actor->SetTestAttackRange(range + data.BodyRadius());
}

// Sums the waits and travel times still queued: 0.2 + 0.5 and 0.1 + 0.4 give 1.2. The result
// shrinks as the state runs, since the front command's wait counts down and StartMove removes it,
// so a move under way is no longer included.
float MirelActorSkillState::GetTotalSkillTime() const {
  float total = 0.0f;
  for (const MirelActorSkillMoveCommand& c : lstSkillMoveCommand) total += c.duration + c.movetime;
  return total;
}

void MirelActorSkillState::UpdateState(float fDelta) {
  // The base call steps the plan first, so a plan filled further down gets its first step on the
  // next update.
  MirelActorState::UpdateState(fDelta);
  if (!_actorEvent || !_skill || !_skill->ActiveSkillActData) return;
  if (!_bSkill_Excute) {
    _skill_excute_duration -= static_cast<float>(engine::Time::deltaTime());
    if (_skill_excute_duration <= 0.0f) {
      // The turn comes first because it may fill an unset TargetPosition in the record from the
      // target. The flag set below makes this block run once per entry.
      SetRotation(_target);
      SetCasterReach();
      DoSkill(_target);
      _bSkill_Excute = true;
    }
  }
  if (!lstSkillMoveCommand.empty()) {
    MirelActorSkillMoveCommand& next = lstSkillMoveCommand.front();
    const float now = MirelClock::RealtimeSinceStartup();
    // Only the front command is counted down. A later one still holds the creation time when it
    // reaches the front, so its first subtraction covers everything since then: a wait of 0.3 ends
    // 0.3 seconds after creation, whenever the move before it began.
    next.duration -= now - next.prev_time;
    next.prev_time = now;
    // StartMove erases the front element, which leaves `next` dangling, so it must not be used
    // after this call. At most one move starts per update.
    if (next.duration <= 0.0f) StartMove();
  }
  UpdateMove();
}

void MirelActorSkillState::StartMove() {
  // Taken by value because the erase below destroys the element.
  const MirelActorSkillMoveCommand command = lstSkillMoveCommand.front();
  lstSkillMoveCommand.erase(lstSkillMoveCommand.begin());
  if (_actorTransform) _actorTransform->DisableFixMove();
  // A full reset, so a move without a jump has both heights at 0 and no clip timer survives from
  // the previous move.
  _skillMove = SkillMove{};
  _skillMove._isMoving = true;
  _skillMove._moveStartPos = _actor->Position();
  _skillMove._moveTargetPos = command.target_pos;
  _skillMove._moveTime = _skillMove._remainMoveTime = command.movetime;
  _skillMove._prevMoveTime = MirelClock::RealtimeSinceStartup();
  if (command.jump) {
    _skillMove._startHeight = _actor->Position().y;
    const float half = engine::Vector3::Distance(_actor->Position(), command.target_pos) * 0.5f;
    const float maxRise = static_cast<float>(_skill->ActiveSkillActData->jumpHeightMax) * 0.01f;
    const float minRise = static_cast<float>(_skill->ActiveSkillActData->jumpHeightMin) * 0.01f;
    // The rise is half the distance, capped by the maximum and then raised to the minimum, which
    // wins if the two conflict. For a distance of 12 with limits 400 and 100: half is 6, capped to
    // 4, so a start height of 2 peaks at 6.
    _skillMove._highHeight = _skillMove._startHeight + std::max(std::min(half, maxRise), minRise);
  }
  SetRotation(_target);
  // The rush, played by the skill presentation from the actor's current
  // skill: its start clip now, its loop after the start, its end so that it
  // closes the move; a move too short for both skips the loop.
  CombatFace& presentation = CombatFace::Get();
  presentation.DoPlayAniStartRush(*_actor);
  const float startLength = presentation.GetRushStartAnimLength(*_actor);
  const float endLength = presentation.GetRushEndAnimLength(*_actor);
  if (_skillMove._moveTime < startLength + endLength) {
    _skillMove._loopAnimTime = -1.0f;
    _skillMove._endAnimTime = std::max(0.0f, std::min(_skillMove._moveTime - endLength, 0.0f));
  } else {
    // For a move of 1.0 with a start clip of 0.3 and an end clip of 0.4, the loop begins at 0.3
    // and the end clip at 0.6, finishing together with the move.
    _skillMove._loopAnimTime = startLength;
    _skillMove._endAnimTime = _skillMove._moveTime - endLength;
  }
}

void MirelActorSkillState::UpdateMove() {
  SkillMove& move = _skillMove;
  if (!move._isMoving || !_actorTransform) return;
  const float frame = static_cast<float>(engine::Time::deltaTime());
  move._remainMoveTime = std::max(0.0f, move._remainMoveTime - frame);
  move._prevMoveTime = MirelClock::RealtimeSinceStartup();
  // A negative timer means that its clip is not pending. Each timer goes back to -1 when it fires,
  // so a clip is requested once per move.
  if (move._loopAnimTime >= 0.0f) {
    move._loopAnimTime -= frame;
    if (move._loopAnimTime <= 0.0f) {
      move._loopAnimTime = -1.0f;
      CombatFace::Get().DoPlayAniLoopRush(*_actor);
    }
  }
  if (move._endAnimTime >= 0.0f) {
    move._endAnimTime -= frame;
    if (move._endAnimTime <= 0.0f) {
      // The loop timer is cleared too, so the loop cannot start after the end clip.
      move._endAnimTime = move._loopAnimTime = -1.0f;
      CombatFace::Get().DoPlayAniEndRush(*_actor);
    }
  }
  // Running out of time ends the move without asking the transform; otherwise the transform may
  // report the end early. Either way the actor is then put exactly on the target.
  bool done = move._remainMoveTime <= 0.0f;
  if (!done) {
    done = _actorTransform->UpdateMove(move._moveStartPos, move._moveTargetPos, move._startHeight, move._highHeight,
                                       move._moveTime, move._remainMoveTime);
  }
  if (!done) return;
  _actorTransform->SetNaviPosition(move._moveTargetPos, true);
  move._isMoving = false;
}

void MirelActorSkillState::LeaveState() {
  lstSkillMoveCommand.clear();
  // A move cut short stops where it is, with no jump to its target.
  _skillMove._isMoving = false;
  ResetAheadAttackValue();
  _actor->SetRender(true, ModelRenderType::SKILL);
  // The base goes last because it runs the event's end callback, which then finds this state's
  // queue and move already cleared.
  MirelActorState::LeaveState();
}
