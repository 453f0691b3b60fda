// The request side of the local player's actor: taps on the ground and on
// objects turned into way-point moves and field requests, reserved moves,
// rush, return and rescue.
#include <algorithm>
#include <cctype>
#include <cmath>

#include "actor/MirelActorManager.h"
#include "actor/MirelActorTargetChange.h"
#include "actor/MirelActorTransform.h"
#include "actor/MirelControlActor.h"
#include "actor/event/MirelActorEventWork.h"
#include "core/MirelClock.h"
#include "core/MirelHelper.h"
#include "core/playfx/MirelActorEventType.h"
#include "data/rows/GameActorData.h"
#include "net/session/MirelEnterPacketContext.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "ui/framework/UIFadeInOut.h"
#include "ui/framework/UIViewState.h"
#include "services/CombatFace.h"
#include "services/ContentRowsFace.h"
#include "services/HudFace.h"
#include "services/InputCameraFace.h"
#include "services/PlatformFace.h"
#include "services/QuestsFace.h"
#include "services/StringsFace.h"
#include "services/WorldFace.h"
#include "util/CompositeFormat.h"
#include "util/StringHelpers.h"

namespace {

using Type = MirelActorEventType;

constexpr float kHelpRequestInterval = 10.0f;
constexpr int kHelpSkillSystemValue = 40;
constexpr const char* kReturnSkillSound = "event:/se3d/effect/return_skill";

MirelLocation ClientLocation(const engine::Vector3& p) {
  MirelLocation location;
  location.SetCoord(p, MirelLocation::CoordType::Client, std::string_view());
  return location;
}

}  // namespace

// The position reported to the server is the transform's STATUS_DEFAULT one, which can differ from
// Position(). Path searches start from it too, so a path and the request sent for it agree on the
// starting point.
MirelLocation MirelControlActor::StoredLocation() const {
  const engine::Vector3 p = ActorTransform() ? ActorTransform()->GetStatusPosition(MirelActorTransform::STATUS_DEFAULT)
                                              : Position();
  return ClientLocation(p);
}

bool MirelControlActor::IsPossiblePrivateShopEvent() const {
  if (IsDeadOrGrrogy() || IsSleep() || IsFreezeAbnormalState()) return false;
  return !IsPrivateShop();
}

// out is cleared first, so a failure leaves it empty and true means at least one way point. The
// search needs a valid capsule context and a transform that names its current capsule.
bool MirelControlActor::GetNavMeshPath(const engine::Vector3& hitPos, std::vector<PathGuiderData>& out) const {
  out.clear();
  const MirelActorTransform* transform = ActorTransform();
  if (!Context().IsValidationCapsule || !transform || transform->CurrentCapsule().empty()) return false;
  const engine::Vector3 from = StoredLocation().clientCoord;
  out = WorldFace::Get().CalculateNaviPath(transform->CurrentCapsule(), from, hitPos);
  return !out.empty();
}

// Leaves the whole path in lstWayPoint_ as a side effect, replacing the one from the previous
// call. On failure that member is empty and wayPointLast is untouched.
bool MirelControlActor::GetWayPointLast(const engine::Vector3& hitPos, PathGuiderData& wayPointLast) {
  lstWayPoint_.clear();
  if (!GetNavMeshPath(hitPos, lstWayPoint_) || lstWayPoint_.empty()) return false;
  wayPointLast = lstWayPoint_.back();
  return true;
}

// The path is searched before deciding who moves the player. If the player may act, the walk
// starts at once and the server is told. Otherwise the move is reserved and starts with the
// server's answer.
void MirelControlActor::DoMoveHitPoint(const engine::Vector3& hitPos) {
  CombatFace& combat = CombatFace::Get();
  const bool mayAct = IsPossibleClientEvent() && !combat.IsSkillSlotClickStateReserve();
  PathGuiderData last;
  const bool found = GetWayPointLast(hitPos, last);
  if (mayAct && found) {
    const std::int64_t context = MirelHelper::GetGenerateContext();
    OnMoveAheadEvent.Invoke();
    // The local event and the request share one context. The event gets the full path, while the
    // request carries only the last way point and the tapped position.
    ActorEventWork().AddActorWayPointMoveEvent(hitPos, &lstWayPoint_, context, 0.0f, 0);
    MirelNetworkFieldServer::SendChannelAction(StoredLocation(), ClientLocation(last.pos), static_cast<int>(Type::Move), 0,
                                               0, context, ClientLocation(hitPos), false);
    return;
  }
  if (mayAct) {
    // Nothing is reachable from here, so the cursor of the tap is taken away again. A player who
    // may not act leaves through the next check without this.
    InputCameraFace::Get().HideMoveCursor();
    return;
  }
  if (!found) return;
  const std::int64_t context = MirelHelper::GetGenerateContext();
  const std::int64_t seq = ActorEventWork().GetActiveEventSeqFromAttackOrSkill();
  // The answer comes later, and another tap may have refilled lstWayPoint_ by then. The callback
  // therefore owns a copy of the path.
  std::vector<PathGuiderData> path = lstWayPoint_;
  SendReserveMove(context, hitPos, last, seq, [this, hitPos, path](bool) {
    OnMoveAheadEvent.Invoke();
    // Context 0 here: the reservation already went out under its own context, and no second
    // request is sent for the walk.
    ActorEventWork().AddActorWayPointMoveEvent(hitPos, &path, 0, 0.0f, 0);
  });
}

void MirelControlActor::SendReserveMove(std::int64_t context, const engine::Vector3& hitPos,
                                        const PathGuiderData& wayPointLast, std::int64_t value,
                                        std::function<void(bool)> inResult) {
  // Registered before the request goes out, so the callback is in place when the answer arrives.
  // The skill slot's waiting state is cleared whatever the result, and only then does the caller's
  // callback run.
  ActorEventWork().ReserveActorEvent(context, [inResult = std::move(inResult)](bool result) {
    CombatFace& combat = CombatFace::Get();
    combat.ResetSkillSlotReserveServerStatus();
    combat.StopSkillControlState();
    if (inResult) inResult(result);
  });
  MirelNetworkFieldServer::SendChannelAction(StoredLocation(), ClientLocation(wayPointLast.pos),
                                             static_cast<int>(Type::ReserveMove), 0, value, context,
                                             ClientLocation(hitPos), false);
}

// The target is changed before the state, which gets the target's id and the action to perform on
// arrival.
void MirelControlActor::SetMoveTargetState(MirelActor& pickableObj, MoveAfterActionType moveAfterActionType) {
  MirelActorTargetChange::SetChangeTarget(pickableObj.InstanceID());
  ChangeActorState(MirelActorStateType::MoveTarget, pickableObj.InstanceID(), static_cast<int>(moveAfterActionType));
}

// A housing object is passed itself instead of an actor id. The current target is not changed, and
// the action on arrival is Emotion.
void MirelControlActor::SetMoveTargetState(const MirelPickableObject& housingObject) {
  ChangeActorState(MirelActorStateType::MoveTarget, housingObject, static_cast<int>(MoveAfterActionType::Emotion));
}

// No walk to a target of the player's own while an NPC dialog, a cut scene
// or a screen fade is up, nor any while the instant maze is played.
bool MirelControlActor::IsMoveTargetRefused(bool isServerAction) {
  if (UI::Util::UIViewState::IsInstantMazePlay()) return true;
  // Placed after the maze check and before the others: a walk ordered by the server is still
  // refused in the maze, but dialogs, cut scenes and fades do not stop it.
  if (isServerAction) return false;
  const UIFadeInOut* fade = MirelHelper::GetUIFadeInOut();
  return QuestsFace::Get().IsDialogShow() || InputCameraFace::Get().IsPlaying() || (fade && fade->IsFade());
}

// The server leads the walk to a target while the player may not act, a
// skill slot waits for the server, the held d-pad moves the player itself,
// or the player has a target.
bool MirelControlActor::IsMoveTargetThroughServer() const {
  return !IsPossibleClientEvent() || CombatFace::Get().IsSkillSlotClickStateReserve() ||
         InputCameraFace::Get().IsOnDpad() || GetTarget() != nullptr;
}

// True means the walk is left to the server, even when no goal or path was found and nothing was
// sent. False means it was refused or has started locally, so the result is no sign of success.
bool MirelControlActor::DoMoveTargetHousingObject(const MirelPickableObject& place, bool isServerAction) {
  if (IsMoveTargetRefused(isServerAction)) return false;
  InputCameraFace::Get().ShowSelectCursor(place.targetTransform.Get());
  const bool throughServer = IsMoveTargetThroughServer();
  if (!throughServer) {
    SetMoveTargetState(place);
    return false;
  }
  engine::Vector3 goal;
  if (!place.TryGetEmotionObjectPosition(goal)) return true;
  PathGuiderData last;
  if (!GetWayPointLast(goal, last)) return true;
  const std::int64_t context = MirelHelper::GetGenerateContext();
  const std::int64_t seq = ActorEventWork().GetActiveEventSeqFromAttackOrSkill();
  // place is captured by value, because the caller's reference need not last until the answer
  // comes.
  SendReserveMove(context, goal, last, seq, [this, place](bool) { SetMoveTargetState(place); });
  return true;
}

// Returns whether the action is left to the server. A refusal also gives false, and true does not
// promise that a request went out.
bool MirelControlActor::DoMoveTargetActor(MirelActor& target, MoveAfterActionType moveAfterActionType,
                                          bool isServerAction) {
  if (IsMoveTargetRefused(isServerAction)) return false;
  // Read before the switch because the player's current target is one of its inputs, and the
  // Attack case changes the target.
  const bool throughServer = IsMoveTargetThroughServer();
  switch (moveAfterActionType) {
    // No walk is started here. The target is marked and its reservation requested in the same way
    // whoever leads, and only the return value differs.
    case MoveAfterActionType::Attack:
      MirelActorTargetChange::SetAttackedTarget(target.InstanceID());
      MirelActorTargetChange::SetChangeTarget(target.InstanceID());
      SendRequestReserveTarget(target.InstanceID());
      return throughServer;
    case MoveAfterActionType::Gather:
      // Enters the move state directly even when the server leads, unlike the three kinds below,
      // which then reserve the move.
      SetMoveTargetState(target, moveAfterActionType);
      return throughServer;
    case MoveAfterActionType::PrivateShop:
    case MoveAfterActionType::NpcTalk:
    case MoveAfterActionType::Emotion:
      break;
    default:
      return throughServer;
  }
  // An emotion partner in another capsule cannot be walked to, so neither a local walk nor a
  // reservation is begun.
  if (moveAfterActionType == MoveAfterActionType::Emotion && !IsSameCapsule(target.InstanceID())) return throughServer;
  if (!throughServer) {
    SetMoveTargetState(target, moveAfterActionType);
    return false;
  }
  // The point in front of the target along the path from where the server
  // has the player, the player's body short of it.
  engine::Vector3 goal;
  if (!target.GetPickableObject().TryGetActorFrontPosition(StoredLocation().clientCoord,
                                                           PlayerData().BodyRadius() - kFrontPositionShort, 0.0f,
                                                           goal)) {
    return true;
  }
  PathGuiderData last;
  if (!GetWayPointLast(goal, last)) return true;
  const std::int64_t context = MirelHelper::GetGenerateContext();
  const std::int64_t seq = ActorEventWork().GetActiveEventSeqFromAttackOrSkill();
  // The target may be gone by the time the answer comes, so the callback holds a Ref and starts
  // the walk only if that still yields an actor.
  engine::Ref<MirelActor> held(&target);
  SendReserveMove(context, goal, last, seq, [this, held, moveAfterActionType](bool) {
    if (MirelActor* object = held.Get()) SetMoveTargetState(*object, moveAfterActionType);
  });
  return true;
}

void MirelControlActor::ReqRushSkill(const MirelActor& target) {
  const std::optional<MirelControlSkillSlot> rush = CombatFace::Get().GetRushAttackSlot();
  if (!rush) return;
  const engine::Vector3 destination = target.TargetPosition();
  // The limit is a squared length, so it stands for a distance of 0.00001 from the origin. A
  // target position that close to zero is sent as the zero location.
  const MirelLocation targetLocation =
      destination.SqrMagnitude() >= 1e-10f ? ClientLocation(destination) : MirelLocation::zero();
  MirelNetworkFieldServer::SendChannelAction(StoredLocation(), targetLocation, static_cast<int>(Type::Skill),
                                             target.InstanceID(), rush->skillKey, MirelHelper::GetGenerateContext(),
                                             MirelLocation::zero(), false);
}

void MirelControlActor::ExcuteReturnSkill() {
  const int returnSkill = ActorData() ? ActorData()->returnSkillSlot : 0;
  MirelNetworkFieldServer::SendChannelAction(StoredLocation(), MirelLocation::zero(), static_cast<int>(Type::Skill), 0,
                                             returnSkill, MirelHelper::GetGenerateContext(), MirelLocation::zero(),
                                             false);
  PlatformFace& platform = PlatformFace::Get();
  // Played at the displayed position right after the request, without waiting for the server's
  // answer.
  if (platform.HasAudioManager()) platform.Play3dShot(kReturnSkillSound, Position(), 1.0f, 20.0f);
}

// Another actor is rescued by walking to it with the Gather action. On the player itself the call
// asks for help instead, at most once per kHelpRequestInterval.
void MirelControlActor::DoRescue(MirelActor& targetActor) {
  HudFace& hud = HudFace::Get();
  if (&targetActor != this) {
    const std::optional<MirelControlSkillSlot> revive = CombatFace::Get().GetReviveSlot();
    // The checks run in order and only the first match shows its message, so a slot in state 2
    // hides an empty count.
    if (revive && revive->state == 2) {
      hud.OpenTopMessageByKey("UI_Roguelike_config_00");
    } else if (revive && revive->count < 1 && revive->max_count != 0) {
      hud.OpenTopMessageByKey("ingameUI_AEDempty");
    } else if (controlFlag_.block_move || controlFlag_.block_control || IsFreezeAbnormalState()) {
      hud.OpenTopMessageByKey("System_error");
    } else if (!IsRescueState(false, targetActor.InstanceID()) && !IsGatherState(targetActor)) {
      DoMoveTargetActor(targetActor, MoveAfterActionType::Gather, false);
    }
    return;
  }
  const float now = MirelClock::RealtimeSinceStartup();
  // Empty before the first request, so that one does not wait.
  if (helpmeEffectStartupTime_ && now - *helpmeEffectStartupTime_ < kHelpRequestInterval) {
    // Rounded up so the message does not show 0 while the wait still runs: 3.2 seconds after a
    // request, 6.8 remain and 7 is shown.
    const int remain = static_cast<int>(std::ceil(kHelpRequestInterval - (now - *helpmeEffectStartupTime_)));
    const std::string text = CompositeFormat::Format(StringsFace::Text("ingameUI_remain_resuce_skilk_time"), {remain});
    hud.OpenTopMessage(text, 3.0f, 100);
    return;
  }
  // The interval starts when the request is made, whether or not the server grants it.
  helpmeEffectStartupTime_ = now;
  // Looked up once and kept. 0 marks it as not yet known, so a lookup that returns 0 is repeated
  // next time.
  if (rescueSkillKey_ == 0) rescueSkillKey_ = ContentRowsFace::Get().GetValueById(kHelpSkillSystemValue);
  const MirelLocation here = ClientLocation(Position());
  // Start and destination are both the displayed position, not StoredLocation(), and the context
  // is the constant 1 instead of a generated one.
  MirelNetworkFieldServer::SendChannelAction(here, here, static_cast<int>(Type::Skill), InstanceID(), rescueSkillKey_,
                                             1, MirelLocation::zero(), false);
}

// The bool is ignored. The gather class is lowercased and searched for a part, so
// "GroggyRevive_01" would match as well, and the server's state must also name this actor as its
// target.
bool MirelControlActor::IsRescueState(bool, std::int64_t actorID) const {
  std::string klass = StringHelpers::Lower(PlayerData().ServerActorStateGatherKlass());
  return klass.find("groggyrevive") != std::string::npos && PlayerData().ServerActorStateTargetId == actorID;
}

// The actor is not looked at: a MoveTarget state towards any target counts.
bool MirelControlActor::IsGatherState(const MirelActor&) const {
  return ActorStateMachine().IsState(MirelActorStateType::MoveTarget);
}

// While an enter request is running this returns true without touching the jump. Otherwise true
// means a jump was in progress and SkipJumpAfterAction has been called, so asking has a side
// effect.
bool MirelControlActor::IsJumpActionAfterMove() {
  if (MirelEnterPacketContext::getDefault()->IsRequesting()) return true;
  if (!ActorStateMachine().IsState(MirelActorStateType::Jump) &&
      !ActorStateMachine().IsState(MirelActorStateType::JumpLong)) {
    return false;
  }
  SkipJumpAfterAction();
  return true;
}

bool MirelControlActor::IsCutNaviMoveState() const {
  return ActorStateMachine().IsState(MirelActorStateType::CutNaviMove);
}

// Needs the transform to be moving ahead as well as one of two states. Idle is accepted too, so
// the state alone does not tell whether the actor moves.
bool MirelControlActor::IsCanCutNaviPortalJump() const {
  const MirelActorTransform* transform = ActorTransform();
  return transform && transform->IsMovingAhead() &&
         (ActorStateMachine().IsState(MirelActorStateType::Idle) ||
          ActorStateMachine().IsState(MirelActorStateType::Move));
}

int MirelControlActor::GetAttackSkillKey() const { return PlayerData().GetMeleeAttackSkillKey(0); }
