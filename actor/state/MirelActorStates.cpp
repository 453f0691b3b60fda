/*
 * Connects actors to their state machines. While an instance lives, MirelActor builds an actor's
 * states through the static factory here and sends its jump and emotion commands to this object. A
 * command checks its preconditions, packs the arguments a state expects and calls ChangeState; the
 * states do the work from there. A portal jump first runs as a routine on the actor that waits for
 * the destination capsule and then goes on to DoJump. Steps on that path overwrite
 * MirelEntryCapsule::EnterLogState, a shared text that shows the last step reached.
 */
#include "actor/state/MirelActorStates.h"

#include "actor/ActorCodes.h"
#include "actor/AnimationState.h"
#include "actor/MirelActor.h"
#include "actor/state/MirelActorAbnormalState.h"
#include "actor/state/MirelActorCutNaviMoveState.h"
#include "actor/state/MirelActorJumpLongState.h"
#include "actor/state/MirelActorJumpState.h"
#include "actor/state/MirelActorAttackEndState.h"
#include "actor/state/MirelActorAttackState.h"
#include "actor/state/MirelActorDeadState.h"
#include "actor/state/MirelActorEmotionState.h"
#include "actor/state/MirelActorGroggyState.h"
#include "actor/state/MirelActorIdleState.h"
#include "actor/state/MirelActorMoveState.h"
#include "actor/state/MirelActorMoveTargetState.h"
#include "actor/state/MirelActorReviveState.h"
#include "actor/state/MirelActorSkillCastingState.h"
#include "actor/state/MirelActorSkillState.h"
#include "actor/state/MirelActorTeleportState.h"
#include "actor/state/MirelAnimatorCtrlCache.h"
#include "actor/state/MirelModel.h"
#include "actor/MirelActorManager.h"
#include "actor/MirelActorTransform.h"
#include "data/strings/GameEmotionData.h"
#include "engine/core/Log.h"
#include "net/connector/records/shared_character.pb.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "services/ActorPresentationFace.h"
#include "services/InputCameraFace.h"
#include "services/WorldFace.h"
#include "world/capsule/MirelCapsuleManager.h"
#include "world/capsule/MirelEntryCapsule.h"
#include "world/portal/MirelCapsuleFlyMoveControl.h"
#include "world/portal/MirelPortalIdentifier.h"

// The factory and the commands are static hooks on MirelActor and the commands point at this
// object, so keep a single instance, which must outlive their use. Controllers are not loaded here
// but by the callback at the start of a play scene.
MirelActorStates::MirelActorStates()
    : playScene_(SceneLifecycle::Listen(LifecycleScene::Play, {.start = [] { MirelAnimatorCtrlCache::Initialize(); }})) {
  AnimationState::Create();
  MirelActor::SetStateFactory(&MirelActorStates::Make);
  MirelActor::SetStateCommands(this);
}

// Withdraws both hooks first, so that MirelActor no longer points at this object or its factory
// when the shared controllers are cleared.
MirelActorStates::~MirelActorStates() {
  MirelActor::SetStateFactory(nullptr);
  MirelActor::SetStateCommands(nullptr);
  MirelAnimatorCtrlCache::ClearCache();
}

namespace {

constexpr const char* kTag = "actor";

// A step of the portal jump that stops it: in the entry's trace and the log.
void Trace(const char* text) {
  MirelEntryCapsule::EnterLogState = text;
  engine::Log::Warning(kTag, "{}", text);
}

// The portal reference, offset and callback are taken by value because the routine outlives the
// DoJumpPortal call that starts it; references would dangle after the first wait. The ends before
// the jump drop onCompleted without calling it.
engine::Routine WaitForDoJumpPortal(MirelActor* actor, engine::Ref<engine::Component> destPortalIdent,
                                    engine::Vector3 offset, MirelActor::StateCommands::OnCompleted onCompleted) {
  MirelEntryCapsule::EnterLogState = "START WaitForDoJumpPortal";
  for (;;) {
    // Looked up again on every pass, since the portal may be destroyed between two frames; the
    // wait then ends without a trace.
    auto* portal = dynamic_cast<MirelPortalIdentifier*>(destPortalIdent.Get());
    if (!portal) co_return;
    if (!MirelCapsuleManager::IsCheckInstance()) {
      Trace("MirelCapsuleManager.IsCheckInstance() is Null");
      co_return;
    }
    // Any state other than 1 waits for another frame, and the manager is checked again before the
    // next look.
    if (WorldFace::Get().IsLoadedCapsuleState(portal->capsuleUid) == 1) {
      // Must come before physics is switched off: DoJump returns without changing state when the
      // model is not loaded, which would leave the actor standing with physics disabled. An
      // unloaded model ends the attempt here instead of prolonging the wait.
      if (!actor->Model().IsLoadedBaseModel()) {
        Trace("DoJumpPortal : MirelModel isloadedmodel is false");
        co_return;
      }
      actor->SetEnablePhysics(false);
      actor->DoJump(destPortalIdent, offset, std::move(onCompleted));
      co_return;
    }
    co_await engine::NextFrame();
  }
}

}  // namespace

bool MirelActorStates::DoJumpPortal(MirelActor& actor, engine::Ref<engine::Component> destPortalIdent,
                                    const engine::Vector3& offset, OnCompleted onCompletedMoveToCapsule) {
  if (!dynamic_cast<MirelPortalIdentifier*>(destPortalIdent.Get())) return false;
  engine::RoutineHandle& running = actor.JumpRoutine();
  // An actor has one jump routine. A newer request replaces the one still waiting, whose callback
  // is then not reached.
  if (running.IsRunning()) actor.StopRoutine(running);
  running = actor.StartRoutine(WaitForDoJumpPortal(&actor, std::move(destPortalIdent), offset,
                                                   std::move(onCompletedMoveToCapsule)));
  // True means that the wait has begun, not that the jump will take place.
  return true;
}

void MirelActorStates::DoJump(MirelActor& actor, engine::Ref<engine::Component> destPortalIdent,
                              const engine::Vector3& target_pos, OnCompleted onCompletedMoveToCapsule) {
  MirelEntryCapsule::EnterLogState = "START DOJUMP";
  // When the trace stays at "START DOJUMP", this return was taken; the next text shows that the
  // model was loaded.
  if (!actor.Model().IsLoadedBaseModel()) return;
  MirelEntryCapsule::EnterLogState = "START DOJUMP 1";
  auto* portal = dynamic_cast<MirelPortalIdentifier*>(destPortalIdent.Get());
  // The limit is on the squared length, so targets shorter than 0.001 count as zero: (0.0005, 0,
  // 0) gives 2.5e-7 and becomes the portal's position, while (0.01, 0, 0) gives 1e-4 and is kept.
  // Without a portal even a zero target is used as it is.
  const engine::Vector3 destination = target_pos.SqrMagnitude() < 1e-6f && portal ? portal->Position() : target_pos;
  // Judged on the resolved destination, so a zero target is measured to the portal and not to the
  // world origin.
  const int key = MirelActorJumpLongState::CanJumpLong(actor, destination) ? MirelActorStateType::JumpLong
                                                                           : MirelActorStateType::Jump;
  // One call serves both jump states, so both have to accept these four arguments in this order
  // and with these types.
  actor.ActorStateMachine().ChangeState(key, static_cast<int>(MoveCtrlType::NORMAL), std::move(destPortalIdent),
                                        destination, std::move(onCompletedMoveToCapsule));
}

std::vector<std::unique_ptr<MirelState>> MirelActorStates::Make(MirelActor& actor) {
  // Added only when missing, so a scene object that already has a model keeps it.
  if (!actor.sceneObject()->GetComponent<MirelModel>()) actor.sceneObject()->AddComponent<MirelModel>();
  using T = MirelActorStateType;
  std::vector<std::unique_ptr<MirelState>> states;
  // The jumps and the cut-navigation hop share the actor's fly-move control.
  auto flyMove = std::make_shared<MirelCapsuleFlyMoveControl>();
  actor.Context().SetGameCapsuleMoveCtrl(flyMove);
  // Takes and returns the base pointer, so one helper serves the three flying states; all of them
  // and the actor's context get the same control object.
  const auto withFlight = [&flyMove](std::unique_ptr<MirelActorState> state) {
    state->SetFlyMoveControl(flyMove);
    return state;
  };
  // The place in this list is a state's index, so inserting or reordering entries shifts the index
  // of those behind them.
  states.push_back(std::make_unique<MirelActorAttackState>(T::Attack, actor));
  states.push_back(std::make_unique<MirelActorAttackEndState>(T::Attack_End, actor));
  states.push_back(std::make_unique<MirelActorMoveState>(T::Move, actor));
  states.push_back(std::make_unique<MirelActorSkillState>(T::Skill, actor));
  states.push_back(std::make_unique<MirelActorSkillCastingState>(T::Skill_Casting, actor));
  states.push_back(std::make_unique<MirelActorIdleState>(T::Idle, actor));
  states.push_back(std::make_unique<MirelActorMoveTargetState>(T::MoveTarget, actor));
  states.push_back(std::make_unique<MirelActorDeadState>(T::Dead, actor));
  states.push_back(std::make_unique<MirelActorEmotionState>(T::Emotion, actor));
  states.push_back(withFlight(std::make_unique<MirelActorJumpState>(T::Jump, actor)));
  states.push_back(withFlight(std::make_unique<MirelActorJumpLongState>(T::JumpLong, actor)));
  states.push_back(std::make_unique<MirelActorAbnormalState>(T::Abnormal, actor));
  states.push_back(withFlight(std::make_unique<MirelActorCutNaviMoveState>(T::CutNaviMove, actor)));
  states.push_back(std::make_unique<MirelActorGroggyState>(T::GroggyState, actor));
  states.push_back(std::make_unique<MirelActorReviveState>(T::Revive, actor));
  states.push_back(std::make_unique<MirelActorTeleportState>(T::Teleport, actor));
  return states;
}

void MirelActorStates::DoEmotion(MirelActor& actor, EmotionType emotion_type, bool bAnimationEndToIdle,
                                 const std::string& play_anim_name, std::function<void()> onEndEvent, float hideTime,
                                 int animLock) {
  MirelActorEmotionState::ParamData param;
  param.emotionType = emotion_type;
  param.animName = play_anim_name;
  param.animLock = animLock;
  param.isAnimationEndToIdle = bAnimationEndToIdle;
  param.onEndEvent = std::move(onEndEvent);
  // Zero or a negative time leaves both hide fields at their ParamData defaults, so no timed end
  // is requested from here.
  if (hideTime > 0.0f) {
    param.hideTime = hideTime;
    param.isPlayHideTime = true;
  }
  actor.ActorStateMachine().ChangeState(MirelActorStateType::Emotion, std::move(param));
}

void MirelActorStates::DoEmotion(MirelActor& actor, const KVNF::PCEmotion& emotion) {
  if (emotion.key() == 0 || !actor.Model().IsLoadedBaseModel()) return;
  const std::shared_ptr<GameEmotionData> row = GameEmotionData::Find(emotion.key());
  if (!row) return;
  MirelActorEmotionState::ParamData param;
  param.emotionType = EmotionType::Custom_Animation;
  param.animName = row->animationName.str();
  // The state gets its own copy, because the caller's record may be gone while the emotion still
  // plays.
  param.pcEmotion = std::make_shared<KVNF::PCEmotion>(emotion);
  // Either side can keep the emotion looping: loop false with aniLoop 0 returns to idle at the
  // clip's end, but loop true, or aniLoop 1, does not.
  param.isAnimationEndToIdle = !emotion.loop() && row->aniLoop < 1;
  actor.ActorStateMachine().ChangeState(MirelActorStateType::Emotion, std::move(param));
  // Runs after the state change, so the actor is moved once the emotion has been requested. If the
  // lock names no actor that is found, it stays where it is and the emotion goes on.
  if (!emotion.emotion_lock().empty()) {
    // The actor named by the lock lends its place.
    const MirelActor* place = MirelActorManager::GetActorByGuid(emotion.emotion_lock());
    MirelActorTransform* transform = actor.ActorTransform();
    if (place && place->ActorTransform() && transform) {
      transform->SetRotation(place->ActorTransform()->Rotation(), true);
      // Passes the actor's own current status back in, so borrowing a place does not borrow the
      // other actor's status.
      transform->SetPosition(place->Position(), transform->Status(), true);
    }
  }
  InputCameraFace::Get().HideSelectCursor();
  PlayEmotionSocketEffect(actor, *row);
}

// The emotion row's effect on its socket, at the socket's origin, for 5 s.
void MirelActorStates::PlayEmotionSocketEffect(MirelActor& actor, const GameEmotionData& row) {
  // The rows may spell a missing value as the text "null", which counts as empty here. The effect
  // needs both a socket and a resource.
  const auto named = [](const NullableString& s) { return !s.IsNullOrEmpty() && s.str() != "null"; };
  if (!named(row.eff_socket01) || !named(row.eff_res01)) return;
  ActorPresentationFace& presentation = ActorPresentationFace::Get();
  engine::Transform* socket = presentation.GetSocketTransform(actor, row.eff_socket01.str());
  if (!socket) return;
  ActorPresentationFace::EffectRequest request;
  request.isCheckIgnoreMaxCnt = presentation.IsCheckIgnoreMaxCnt(&actor);
  // The row holds the path without its extension: "FX/a" is requested as "FX/a.template".
  request.effectPath = row.eff_res01.str() + ".template";
  request.parent = socket;
  request.isLocalPos = true;
  request.isLocalRot = true;
  request.destroyTime = 5.0f;
  presentation.PlayAsync(std::move(request));
}

bool MirelActorStates::SkipJumpAfterAction(MirelActor& actor) {
  // The cast to the base class accepts every kind of jump state derived from it. With another
  // state, or none, it yields null and the caller gets false.
  auto* jump = dynamic_cast<MirelActorBaseJumpState*>(actor.ActorStateMachine().CurrentState());
  if (!jump) return false;
  jump->SkipJumpAfterAction();
  return true;
}

bool MirelActorStates::AddJumpFinishEvent(MirelActor& actor, std::function<void()> onFinish) {
  // Narrower than the cast in SkipJumpAfterAction: a jump state that is not a MirelActorJumpState
  // is refused. On false, onFinish is neither stored nor called, so the caller has to act on the
  // result.
  auto* jump = dynamic_cast<MirelActorJumpState*>(actor.ActorStateMachine().CurrentState());
  if (!jump) return false;
  jump->AddFinishEvent(std::move(onFinish));
  return true;
}
