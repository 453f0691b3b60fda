/*
 * Carries an actor through a long flight in timed animation phases: start, up, transition, down,
 * end. EnterState sets up the flight and divides its duration so that the end clip is due at
 * touchdown; UpdateState moves the actor and steps AniIdx through the phases, then on to arrival,
 * an optional change clip and idle. CanJumpLong tests whether a distance leaves room for this.
 */
#include "actor/state/MirelActorJumpLongState.h"

#include <algorithm>

#include "actor/ActorCodes.h"
#include "actor/AnimationState.h"
#include "actor/MirelActor.h"
#include "actor/state/MirelModel.h"
#include "core/play/MirelPlayScene.h"
#include "core/playfx/PlayScenePresentation.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "services/InputCameraFace.h"
#include "world/portal/MirelCapsuleFlyMoveControl.h"

bool MirelActorJumpLongState::CanJumpLong(const MirelActor& actor, const engine::Vector3& destPos) {
  if (actor.IsActorType(ActorType::STONE_MONSTER)) return false;
  const MirelActorModelState& model = actor.Model();
  const float animations = model.GetAnimationLength(kAnimations[Start]) + model.GetAnimationLength(kAnimations[Transition]) +
                           model.GetAnimationLength(kAnimations[End]);
  // The flight must last as long as the three clips plus the time to cover kJumpLongDistance. With
  // clips of 2 s in total, a speed of 20 and a long distance of 40, that is 4 s, so the target
  // must be at least 80 away.
  return engine::Vector3::Distance(actor.Position(), destPos) / kJumpSpeed >= animations + kJumpLongDistance / kJumpSpeed;
}

void MirelActorJumpLongState::Play(int phase) {
  if (MirelModel* model = Model()) {
    model->SetAnimation(kAnimations[static_cast<std::size_t>(phase)], AnimationState::JUMP, 1.0f, 0.0f, false, false,
                        false);
  }
}

void MirelActorJumpLongState::EnterState() {
  MirelActorBaseJumpState::EnterState();
  InputCameraFace::Get().SetMainVirtualCameraJumpMode();
  const engine::Vector3* dest = Param<engine::Vector3>(paramObj2);
  targetPos = dest ? *dest : _actor->Position();
  SetCapsuleFlyMove(MoveCtrlType::NORMAL, targetPos, nullptr, 0.0f, 0.0f, nullptr);
  FindCapsules();
  for (std::size_t i = 0; i < AniTime.size(); ++i) AniTime[i].AniTime = AniTime[i].Period = AnimationLength(kAnimations[i]);
  const float total = _flyMove->TotalMoveTime();
  _flyMove->SetEndWaitTime(AniTime[End].AniTime);
  m_WeaponTime = 0.0f;
  m_strWeaponAni.clear();
  if (_destCapsuleIdentifier && _fromCapsuleIdentifier && IsDifferentCapsuleType()) {
    m_strWeaponAni = DestCapsuleType() == 2 ? "changetown" : "changefield";
    m_WeaponTime = AnimationLength(m_strWeaponAni);
    _flyMove->SetEndWaitTime(_flyMove->EndWaitTime() + m_WeaponTime);
  }
  float top = _flyMove->FindTopPointTime();
  const float transition = AniTime[Transition].Period;
  // Start and Up fill the time to the top, Transition and Down the rest. For a flight of 5 s with
  // the top at 2 s, a start clip of 0.5 s and a transition of 1 s, the periods are 0.5, 1.5, 1 and
  // 2. With the top at 4.5 s the transition no longer fits after it, so it begins at 4 s and Down
  // gets 0.
  if (transition >= total - top) {
    AniTime[Down].Period = 0.0f;
    top = total - transition;
  } else {
    AniTime[Down].Period = total - top - transition;
  }
  AniTime[Start].Period = std::min(top, AniTime[Start].AniTime);
  // A top that comes before the start clip's end cuts Start short and leaves Up out.
  AniTime[Up].Period = top < AniTime[Start].AniTime ? 0.0f : top - AniTime[Start].AniTime;
  m_DurationAni = AniTime[Start].Period;
  m_Time = 0.0f;
  AniIdx = Start;
  Play(Start);
  engine::Ref<MirelActor> actor(_actor);
  PlayJumpTrailEffect([actor] { return actor && actor->ActorStateMachine().IsState(MirelActorStateType::JumpLong); });
}

void MirelActorJumpLongState::LeaveState() {
  MirelActorBaseJumpState::LeaveState();
  DestroyJumpTrailEffect();
}

void MirelActorJumpLongState::UpdateState(float fDelta) {
  MirelActorState::UpdateState(fDelta);
  UpdateFlyMove(fDelta);
  m_Time += fDelta;
  // m_DurationAni is the current phase's end time counted from enter, not its length, so a late
  // frame does not push the later phases back.
  if (m_Time < m_DurationAni) return;
  ++AniIdx;
  if (AniIdx < 5 && AniTime[static_cast<std::size_t>(AniIdx)].Period <= 0.0f) ++AniIdx;
  switch (AniIdx) {
    case Up:
    case Transition:
    case Down:
      Play(AniIdx);
      m_DurationAni += AniTime[static_cast<std::size_t>(AniIdx)].Period;
      break;
    case End: {
      InputCameraFace::Get().EndMainVirtualCameraJumpMode();
      PlayArriveSound();
      Play(End);
      MirelPlayScene* play = MirelPlayScene::Current();
      if (play && play->Presentation()) play->Presentation()->CameraShaking(2);
      m_DurationAni += AniTime[End].Period;
      break;
    }
    case 5:
      // m_DurationAni is not raised here, so if the state is still running, the next update goes
      // straight on to step 6.
      OnArrive(true);
      break;
    case 6:
      if (m_WeaponTime > 0.0f) {
        if (MirelModel* model = Model()) {
          model->SetAnimation(m_strWeaponAni, AnimationState::JUMP, 1.0f, 0.0f, false, false, false);
        }
        engine::Log::Info("actor", "weapon anim : {}", m_strWeaponAni);
        m_DurationAni += m_WeaponTime;
      } else {
        _actor->DoIdle(IdleStatePlayType::None, false);
      }
      break;
    default:
      _actor->DoIdle(IdleStatePlayType::None, false);
      break;
  }
}
