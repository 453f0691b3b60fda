/*
 * Carries an actor over a gap in its path with a short hop, then resumes what it was doing.
 * EnterState takes the first remaining path point as the landing and starts the flight;
 * UpdateState moves the flight and switches the start, loop and landing clips by time. The
 * flight's finish callback uses the previous state's key to continue the walk or the approach to a
 * target. The remaining path lives in the actor, so both ends of the hop change the same list.
 */
#include "actor/state/MirelActorCutNaviMoveState.h"

#include "actor/ActorCodes.h"
#include "actor/AnimationState.h"
#include "actor/MirelActor.h"
#include "actor/MirelActorTransform.h"
#include "actor/MirelControlActor.h"
#include "actor/MirelActorManager.h"
#include "actor/MirelActorStateMachine.h"
#include "actor/event/MirelActorEventWork.h"
#include "actor/state/MirelActorMoveTargetState.h"
#include "actor/state/MirelModel.h"
#include "core/MirelHelper.h"
#include "engine/core/Ref.h"
#include "services/ActorPresentationFace.h"
#include "services/InputCameraFace.h"
#include "world/portal/MirelCapsuleFlyMoveControl.h"

void MirelActorCutNaviMoveState::PlayHop(const char* animation) {
  if (MirelModel* model = Model()) model->SetAnimation(animation, AnimationState::JUMP, 1.0f, 0.0f, false, false, false);
}

void MirelActorCutNaviMoveState::EnterState() {
  MirelActorState::EnterState();
  const int* type = Param<int>(paramObj0);
  moveTargetType = type ? static_cast<MoveTargetType>(*type) : MoveTargetType::NONE;
  const float* speed = Param<float>(paramObj1);
  // The walking speed is kept aside for the walk after the landing, since the hop itself flies at
  // its own fixed speed.
  originMoveSpd = speed ? *speed : 0.0f;
  _moveSpd = kFlightSpeed;
  const int* prev = Param<int>(paramObj2);
  prevStateKey = prev ? *prev : -1;
  landed_ = false;
  if (_actorTransform) _actorTransform->SetStatus(MirelActorTransform::STATUS_PORTAL_JUMP);
  std::vector<PathGuiderData>& rest = _actor->CutNaviRemainPath();
  targetPos = rest.empty() ? _actor->Position() : rest.front().pos;
  // The landing point is taken off the list, so what remains starts with the first point after the
  // hop. With an empty list the target is the actor's own position.
  if (!rest.empty()) rest.erase(rest.begin());
  curTick = 0.0f;
  _jumpStartAnimTime = AnimationLength("jumpshort_start");
  _jumpLandingAnimTime = AnimationLength("jumpshort_end");
  // The callback may run after the actor is gone; the reference then tests false and `self` is not
  // touched.
  engine::Ref<MirelActor> owner(_actor);
  MirelActorCutNaviMoveState* self = this;
  SetCapsuleFlyMove(MoveCtrlType::CUT_NAVI, targetPos,
                    [owner, self](bool, const std::string&) {
                      if (owner) self->OnFlyFinish();
                    },
                    kFlightSpeed, 0.0f, nullptr);
  // Without a flight control the arrival time is 0, so the landing clip starts at the first
  // update.
  arrive_time = FlyMoveControl() ? FlyMoveControl()->TotalMoveTime() : 0.0f;
  jumpStateType = JumpStateType::JumpStart;
  PlayHop("jumpshort_start");
}

void MirelActorCutNaviMoveState::UpdateState(float fDelta) {
  MirelActorState::UpdateState(fDelta);
  UpdateFlyMove(fDelta);
  curTick += fDelta;
  // A flight shorter than the start clip skips the loop: with arrival at 0.3 s and a start clip of
  // 0.5 s the landing comes first, and its type keeps this branch closed even as the clock runs on
  // from 0.
  if (jumpStateType == JumpStateType::JumpStart && curTick >= _jumpStartAnimTime) {
    jumpStateType = JumpStateType::JumpLoop;
    PlayHop("jumpshort_loop");
  }
  CheckLandingPlayAnimArrive();
}

void MirelActorCutNaviMoveState::CheckLandingPlayAnimArrive() {
  // The landing starts once, at arrival: an actor that waits in this state
  // for its next command would otherwise land again every flight time.
  if (landed_ || curTick < arrive_time) return;
  landed_ = true;
  jumpStateType = JumpStateType::JumpLanding;
  PlayHop("jumpshort_end");
  curTick = 0.0f;
}

// For a previous state other than the two handled here nothing is started, and the actor stays in
// this state until its next command.
void MirelActorCutNaviMoveState::OnFlyFinish() {
  std::vector<PathGuiderData>& rest = _actor->CutNaviRemainPath();
  if (prevStateKey == MirelActorStateType::Move) {
    // This check also guards the code below, which reads the first point and divides by the speed.
    if (rest.empty() || originMoveSpd <= 0.0f) {
      rest.clear();
      _actor->DoIdle(IdleStatePlayType::None, false);
      return;
    }
    // The walk goes on along every point left, the last one included: ending
    // at the landing with one point left would leave the actor short of the
    // destination it was sent to.
    float length = engine::Vector3::Distance(_actor->Position(), rest.front().pos);
    // Sums the way from the actor through each point left: 3 to the first and 4 to the second make
    // 7, which at speed 3.5 is a walk of 2000 ms.
    for (std::size_t i = 1; i < rest.size(); ++i) length += engine::Vector3::Distance(rest[i - 1].pos, rest[i].pos);
    // `rest` refers to the actor's own list, which is cleared before the event is added, so the
    // event gets its points from a copy.
    const std::vector<PathGuiderData> path = rest;
    rest.clear();
    _actor->ActorEventWork().AddActorWayPointMoveEvent(path.back().pos, &path, MirelHelper::GetGenerateContext(),
                                                       originMoveSpd,
                                                       static_cast<int>(length / originMoveSpd * 1000.0f));
    return;
  }
  if (prevStateKey == MirelActorStateType::MoveTarget) {
    // The walk to the clicked target starts again with the same action.
    auto* walk = _actor->IsControlActor() ? dynamic_cast<MirelActorMoveTargetState*>(
                                                _actor->ActorStateMachine().GetState(MirelActorStateType::MoveTarget))
                                          : nullptr;
    // The target is looked up again by its id, since it may have vanished or died during the hop.
    // For an actor that is not the local player `walk` is null, which leads to idle.
    MirelActor* target = walk && walk->TargetId() != 0 ? MirelActorManager::GetActor(walk->TargetId()) : nullptr;
    if (!target || target->IsDeadOrGrrogy()) {
      _actor->DoIdle(IdleStatePlayType::None, false);
      return;
    }
    // The cast holds because a target is found only through `walk`, which is set just for a
    // control actor.
    static_cast<MirelControlActor*>(_actor)->DoMoveTargetActor(*target, walk->Action(), false);
  }
}

void MirelActorCutNaviMoveState::LeaveState() {
  MirelActorState::LeaveState();
  if (_actor->IsControlActor()) {
    InputCameraFace::Get().SetDpadShortTimeDisable(false);
    static_cast<MirelControlActor*>(_actor)->PortalOuted().ReCalculate();
  }
  // The navigation position goes to the landing point even when the state is left in mid-flight.
  if (_actorTransform) _actorTransform->SetNaviPosition(targetPos, true);
  MirelCapsuleFlyMoveControl* fly = FlyMoveControl();
  // The flight is stopped without raising its finish event here, so leaving does not itself ask
  // for the walk to resume.
  if (fly) fly->SetMove(false);
  if (!_actor->EnablePhysics()) _actor->SetEnablePhysics(true);
  if (_actorTransform && _actorTransform->Status() == MirelActorTransform::STATUS_PORTAL_JUMP) {
    _actorTransform->SetStatus(MirelActorTransform::STATUS_DEFAULT);
  }
  // The effect depends on there being a flight control, not on an arrival, so a hop cut short
  // shows it at its destination too.
  if (fly) {
    ActorPresentationFace::EffectRequest landing;
    landing.effectPath = MirelActorBaseJumpState::kPortalMovingEffect;
    landing.pos = fly->DestPos();
    landing.destroyTime = 1.5f;
    // The local player's landing is never held back by the effect cap.
    landing.isCheckIgnoreMaxCnt = _actor->IsControlActor();
    ActorPresentationFace::Get().PlayAsync(std::move(landing));
  }
  MirelActorBaseJumpState::DestroyJumpTrailEffect(*_actor);
}
