/*
 * Runs the local player's walk to a tapped target and the action at its end. Entering resolves the
 * target and hooks a completion callback onto the transform; most actions then start walking at
 * once, while an attack leaves its aiming to the updates and a gather does not walk.
 * _finishMoveTargetState ties the parts together: 0 while under way, 1 when the walk ended out of
 * range, 2 when the action may run. Range tests and the callback set it, and the next pass through
 * UpdateState goes idle or acts on it, so the callback itself changes no state.
 */
#include "actor/state/MirelActorMoveTargetState.h"

#include <limits>

#include "actor/ActorCodes.h"
#include "actor/MirelActor.h"
#include "actor/MirelActorTransform.h"
#include "actor/event/MirelActorEventWork.h"
#include "core/MirelHelper.h"
#include "core/playfx/MirelActorEvent.h"
#include "data/rows/GameActorData.h"
#include "data/rows/GameNpcType.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "net/connector/records/shared_texts.pb.h"
#include "services/ChatFace.h"
#include "services/ExchangeFace.h"
#include "services/InputCameraFace.h"
#include "services/PrivateLandFace.h"
#include "services/QuestsFace.h"
#include "util/MirelLocation.h"

namespace {

// A mannequin is an NPC whose NPC type carries the extra option 100.
bool IsMannequin(std::int64_t actorId) {
  // Looked up by id on every call, so an NPC that is gone or has no type row counts as no
  // mannequin.
  const MirelActor* target = MirelActorManager::GetActor(actorId);
  return target != nullptr && target->NpcType() && target->NpcType()->extraOptionValue == 100;
}

// MirelActorEventType / channel action codes.
constexpr int kActionMove = 0;
constexpr int kActionAttack = 3;
constexpr int kActionGather = 19;

// Positions in the channel actions and in the queued attack event are wrapped here as client
// coordinates.
MirelLocation Here(const engine::Vector3& p) { return MirelLocation::Get(p, MirelLocation::CoordType::Client, ""); }

}  // namespace

void MirelActorMoveTargetState::GoIdle() { _actor->DoIdle(IdleStatePlayType::None, false); }

void MirelActorMoveTargetState::EnterState() {
  MirelActorState::EnterState();
  _finishMoveTargetState = 0;
  // Parameter 0 holds either an actor id or a housing pick, so at least one of these two reads is
  // expected to give null.
  const std::int64_t* id = Param<std::int64_t>(paramObj0);
  const MirelPickableObject* housing = Param<MirelPickableObject>(paramObj0);
  _targetId = id ? *id : 0;
  _housingTarget.reset();
  // The pick is copied, so the state keeps its own record for the whole walk. Picks of other types
  // are ignored and leave the state without a housing target.
  if (housing && housing->type == MirelPickableObject::kTypeHousingObject) _housingTarget = *housing;
  const int* action = Param<int>(paramObj1);
  _moveAfterActionType = static_cast<MoveAfterActionType>(action ? *action : 0);
  _targetActor = _targetId != 0 ? MirelActorManager::GetActor(_targetId) : nullptr;
  _controlActor = _actor->IsControlActor() ? static_cast<MirelControlActor*>(_actor) : nullptr;
  // A target counts only while it has a transform. For a housing object that is the transform in
  // the pick record, otherwise the actor's own.
  const bool hasTarget = _housingTarget ? _housingTarget->targetTransform.Get() != nullptr
                                        : _targetActor && _targetActor->ActorTransform();
  if (!hasTarget || !_controlActor || !_actorTransform) {
    GoIdle();
    return;
  }
  // Starts above kReaimTime, so an attack out of range aims on its first update: 1.0 plus any
  // frame time is past 0.22. From 0 it would stand still for that long first.
  _moveTick = 1.0f;
  _moveTargetPos = engine::Vector3();
  engine::Ref<MirelActor> owner(_actor);
  MirelActorMoveTargetState* self = this;
  // The owner reference is tested before self is touched, so a completion that comes after the
  // actor is gone does nothing.
  _actorTransform->onCompletedMoveToTarget = [owner, self] {
    if (owner) self->OnCompletedMoveToTarget();
  };
  SetMoveAnimValue(_controlActor->GetMoveSpd());
  // An attack sends no move here. UpdateMoveAfterAttack tests the range and aims the walk from the
  // first update on.
  if (_moveAfterActionType == MoveAfterActionType::Attack) return;
  if (_moveAfterActionType == MoveAfterActionType::Gather) {
    // Gathering needs no approach: the next UpdateState sends the request from where the player
    // stands.
    _finishMoveTargetState = 2;
    return;
  }
  // Walking to a target of one's own choice ends the automatic questing.
  QuestsFace::Get().CancelAutoQuest();
  // Already close enough, so no move is sent. The action still waits for the next UpdateState
  // instead of running while the state is being entered.
  if (IsPossibleRange(_moveAfterActionType, RangeCheck::NORMAL)) {
    _finishMoveTargetState = 2;
    return;
  }
  // A housing object's seat is walked to its start point; any other target
  // just inside the action's range, not at the body, measured along the
  // path the player walks.
  engine::Vector3 goal;
  const bool found = _housingTarget ? _housingTarget->TryGetEmotionObjectPosition(goal)
                                    : _targetActor->GetPickableObject().TryGetActorFrontPosition(
                                          _actor->Position(), GetRange(_moveAfterActionType) - kFrontShort, 0.0f,
                                          goal);
  if (!found) {
    GoIdle();
    return;
  }
  EarlierMove(goal);
}

// The housing pointer leads into the state's own copy and is no longer valid once the next
// EnterState resets it.
const MirelPickableObject* MirelActorMoveTargetState::TargetPickableObject() const {
  if (_housingTarget) return &*_housingTarget;
  return _targetActor ? &_targetActor->GetPickableObject() : nullptr;
}

// Tells whether the walk still has a purpose. A housing target has no actor that could die, so it
// passes at once. An actor is looked up again by id before its pointer is used, which catches one
// removed on the way. A dead or groggy one passes only if its NPC type has enableDeadTarget.
bool MirelActorMoveTargetState::IsTarget() const {
  if (!_targetActor) return true;
  if (!MirelActorManager::GetActor(_targetId)) return false;
  const auto& npcType = _targetActor->NpcType();
  return !_targetActor->IsDeadOrGrrogy() || (npcType && npcType->enableDeadTarget);
}

float MirelActorMoveTargetState::GetRange(MoveAfterActionType actionType) const {
  if (!_controlActor) return 0.0f;
  switch (actionType) {
    case MoveAfterActionType::Attack:
      return _controlActor->PlayerData().AttackRange();
    case MoveAfterActionType::Gather:
      // With no limit on distance, a range test for gathering does not fail for being too far.
      return std::numeric_limits<float>::max();
    case MoveAfterActionType::PrivateShop:
      return kPrivateShopRange;
    case MoveAfterActionType::NpcTalk: {
      const auto& npcType = _targetActor ? _targetActor->NpcType() : nullptr;
      // talkRange is stored in hundredths: 250 in the row gives 2.5 here. A target without an NPC
      // type gets 0.
      return npcType ? static_cast<float>(npcType->talkRange) * 0.01f : 0.0f;
    }
    case MoveAfterActionType::Emotion:
      return _controlActor->PlayerData().BodyRadius();
  }
  return 0.0f;
}

bool MirelActorMoveTargetState::IsPossibleRange(MoveAfterActionType actionType, RangeCheck rangeCheckType) const {
  const float range = GetRange(actionType);
  if (_housingTarget) {
    if (!_housingTarget->targetTransform) return false;
    // A seat without a start point is nowhere near (not at the origin).
    engine::Vector3 seat;
    if (!_housingTarget->TryGetEmotionObjectPosition(seat)) return false;
    return MirelActorManager::IsInRange(seat, _actor->Position(), range, true, rangeCheckType);
  }
  if (!_targetActor || !_targetActor->ActorTransform()) return false;
  if (actionType == MoveAfterActionType::Attack) {
    // An attack is measured between the two actors with IsInRangeBody, the other actions between
    // positions.
    return MirelActorManager::IsInRangeBody(*_actor, *_targetActor, range, rangeCheckType);
  }
  return MirelActorManager::IsInRange(_targetActor->Position(), _actor->Position(), range, true, rangeCheckType);
}

// Reserves the target, asks the server for the move and starts the same walk locally. The server
// hears of the move before it is known whether a path exists, so a failed path has to be taken
// back with a stop.
void MirelActorMoveTargetState::EarlierMove(const engine::Vector3& targetPos) {
  if (!_controlActor || !_actorTransform) return;
  // One context serves both the move request and the active event value set below, which ties the
  // local walk to the request.
  const std::int64_t context = MirelHelper::GetGenerateContext();
  // A housing object is no actor the server could reserve.
  if (_targetId != 0) _controlActor->SendRequestReserveTarget(_targetId);
  // In battle the move carries 0, elsewhere the peace value.
  const int moveValue = InputCameraFace::Get().IsBattleMode() ? 0 : kPeaceMoveValue;
  MirelNetworkFieldServer::SendChannelAction(Here(_actor->Position()), Here(targetPos), kActionMove, 0, moveValue,
                                             context,
                                             MirelLocation(), false);
  _actorTransform->SetMoveDeltaStartTime();
  const bool walking =
      _actorTransform->SetMoveTarget(_actor->Position(), targetPos, 0.0f, _controlActor->GetMoveSpd(), 0.0f);
  _actor->ActorEventWork().SetActiveActorEventValue(0, context, true, kActionMove);
  if (walking) return;
  // No way there: the player stands where it is instead of waiting for a
  // walk that never starts.
  engine::Log::Info("actor", "MirelActorMoveTargetState: no path to {},{},{} for target {}", targetPos.x, targetPos.y,
                    targetPos.z, _targetId);
  const engine::Vector3 p = _actor->Position();
  MirelNetworkFieldServer::SendStopMove(p.x, p.y, p.z);
  GoIdle();
}

bool MirelActorMoveTargetState::UpdateMoveAfterAttack(float fDelta) {
  // Tested every frame, ahead of the aiming timer. The aim lies near the target's body, so the
  // attack usually starts before the walk has reached its end.
  if (IsPossibleRange(MoveAfterActionType::Attack, RangeCheck::NORMAL)) {
    _finishMoveTargetState = 2;
    return true;
  }
  // With frames of 0.1 s the timer runs 0.1, 0.2, 0.3 and the third frame aims again. It restarts
  // from 0 even when no point was found, so a failed search also waits for the next interval.
  _moveTick += fDelta;
  if (_moveTick <= kReaimTime) return false;
  if (!IsCheckCapsule()) {
    GoIdle();
    return false;
  }
  // Aimed again at the target's body along the path; when no point is
  // found the walk keeps its last aim.
  engine::Vector3 front;
  if (_targetActor->GetPickableObject().TryGetActorFrontPosition(
          _actor->Position(), _actor->PlayerData().BodyRadius() - kFrontShort,
          _targetActor->PlayerData().BodyRadius(), front)) {
    _moveTargetPos = front;
    EarlierMove(_moveTargetPos);
  }
  _moveTick = 0.0f;
  return false;
}

void MirelActorMoveTargetState::UpdateState(float fDelta) {
  MirelActorState::UpdateState(fDelta);
  // Nothing to do without a target. Past this line a missing actor means a housing target, which
  // IsTarget relies on.
  if (!_targetActor && !_housingTarget) return;
  if (!IsTarget()) {
    const engine::Vector3 p = _actor->Position();
    MirelNetworkFieldServer::SendStopMove(p.x, p.y, p.z);
    GoIdle();
    return;
  }
  UpdateActorMoveState();
  // UpdateActorMoveState may have moved the actor into another state. Going on would let this
  // state act or force idle over the new one.
  if (!_actor->ActorStateMachine().IsState(MirelActorStateType::MoveTarget)) return;
  // Runs before the flag is read, so an attack walk that just ended with 1 still becomes 2 if the
  // target is in range now.
  if (_moveAfterActionType == MoveAfterActionType::Attack) UpdateMoveAfterAttack(fDelta);
  if (_finishMoveTargetState == 2) {
    PlayArraiveBehavior(_moveAfterActionType);
  } else if (_finishMoveTargetState == 1) {
    GoIdle();
  }
}

// Called by the transform when the walk ends. The range is measured again because the target may
// have moved since the goal was chosen.
void MirelActorMoveTargetState::OnCompletedMoveToTarget() {
  _finishMoveTargetState = IsPossibleRange(_moveAfterActionType, RangeCheck::NORMAL) ? 2 : 1;
}

// Performs the action once UpdateState finds the flag at 2. The attack stays in this state; the
// others go idle, except a talk that has put the player into an emotion.
void MirelActorMoveTargetState::PlayArraiveBehavior(MoveAfterActionType actionType) {
  const engine::Vector3 p = _actor->Position();
  switch (actionType) {
    case MoveAfterActionType::Attack:
      // Cleared so that this arrival is used up. Another attack is sent only if a later range test
      // sets 2 again.
      _finishMoveTargetState = 0;
      SendAttack();
      break;
    case MoveAfterActionType::Gather:
      SendGather();
      GoIdle();
      break;
    case MoveAfterActionType::NpcTalk: {
      MirelNetworkFieldServer::SendStopMove(p.x, p.y, p.z);
      const std::int64_t npc = _targetId;
      OpenNpcTalk(npc);
      // The talk may have switched the player to the emotion state, and going idle would cut that
      // short.
      if (!_actor->ActorStateMachine().IsState(MirelActorStateType::Emotion)) GoIdle();
      InputCameraFace::Get().HideSelectCursor();
      break;
    }
    case MoveAfterActionType::Emotion: {
      MirelNetworkFieldServer::SendStopMove(p.x, p.y, p.z);
      if (const MirelPickableObject* place = TargetPickableObject()) PlayEmotion(*place);
      GoIdle();
      InputCameraFace::Get().HideSelectCursor();
      break;
    }
    case MoveAfterActionType::PrivateShop: {
      // The id is taken before going idle, so opening the shop does not depend on what leaving the
      // state does to its fields.
      const std::int64_t shop = _targetId;
      GoIdle();
      ExchangeFace::Get().OpenOtherPrivateShop(shop);
      InputCameraFace::Get().HideSelectCursor();
      break;
    }
  }
}

void MirelActorMoveTargetState::OpenNpcTalk(std::int64_t npc) {
  // A mannequin of a land shows what it wears instead of a menu.
  if (IsMannequin(npc) && PrivateLandFace::Get().ShowMannequinPopup(npc)) return;
  // Also reached by a mannequin whose popup did not open. When the popup does open, the server is
  // sent no interaction.
  QuestsFace::Get().ShowNPCActionMenu(npc);
  const MirelActor* target = MirelActorManager::GetActor(npc);
  const auto& row = target ? target->ActorData() : nullptr;
  // The NPC is looked up after the menu call; if it has no row by then, the key sent is 0.
  MirelNetworkFieldServer::SendNpcInteraction(row ? row->key : 0);
}

// The emotion of the place the player walked to, as a chat record the
// server answers with the emotion of everyone near.
void MirelActorMoveTargetState::PlayEmotion(const MirelPickableObject& pickable) {
  KVNF::ChattingMessage message;
  message.set_type(kChatTypeEmotion);
  message.set_emotion_key(pickable.emotionKey);
  message.set_emotion_lock(pickable.stringId);
  ChatFace::Get().SendChattingMessage(message, std::string());
}

// Sends the attack to the server and queues the matching local event under the same context. Start
// and target location are both the player's own position, since the attack itself is not a move;
// the target travels as an id.
void MirelActorMoveTargetState::SendAttack() {
  if (!_controlActor || !_targetActor) return;
  const int skill = _controlActor->GetAttackSkillKey();
  // The attack index starts over with each attack of a target move.
  _controlActor->SetAttackIndex(0);
  // A blocked attack has still reset the attack index, but nothing is sent or queued.
  if (_controlActor->ControlFlag().block_attack) return;
  const std::int64_t context = MirelHelper::GetGenerateContext();
  const MirelLocation here = Here(_actor->Position());
  MirelNetworkFieldServer::SendChannelAction(here, here, kActionAttack, _targetId, skill, context, MirelLocation(),
                                             false);
  std::shared_ptr<MirelActorEvent> event = MirelActorEvent::Pop();
  event->actorEventType = MirelActorEventType::Attack;
  event->currentLocation = here;
  event->targetLocation = here;
  event->context = context;
  event->value = skill;
  event->bUserEvent = true;
  event->targetInstanceId = _targetId;
  // The event is moved into the queue, so its fields must all be filled before this.
  _actor->ActorEventWork().AddActorEvent(std::move(event), false);
  _controlActor->SetAheadAttack(true);
  _controlActor->PlayerData().ServerActorStateActionValue = ServerActorStateAction::AttackUse;
}

void MirelActorMoveTargetState::SendGather() {
  if (!_controlActor || _controlActor->ControlFlag().block_attack) return;
  const MirelLocation here = Here(_actor->Position());
  MirelNetworkFieldServer::SendChannelAction(here, here, kActionGather, _targetId, 0, MirelHelper::GetGenerateContext(),
                                             MirelLocation(), false);
}

void MirelActorMoveTargetState::LeaveState() {
  MirelActorState::LeaveState();
  // Leaving halfway must stop the walk, or the transform would carry on under the next state. The
  // test covers an entry that gave up for want of a transform.
  if (_actorTransform) _actorTransform->CancelMove();
}
