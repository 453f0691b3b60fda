#pragma once

#include <functional>
#include <memory>
#include <string>

#include "actor/state/DoSkillPlayItem.h"
#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "util/MirelState.h"

class MirelActor;
class MirelActorEvent;
class MirelCapsuleFlyMoveControl;
class MirelPortalIdentifier;
enum class MoveCtrlType : int;
class MirelActorTransform;
class MirelModel;
class MirelSkill;

// The base of the actor states: the common enter and leave, the run
// animation and the walk-to-run blend, and one frame of walking along the
// actor's way points. Each state is made for one actor and lives with it.
class MirelActorState : public MirelState {
 public:
  // An actor's jump speed (units per second).
  static constexpr float kJumpSpeed = 20.0f;

  MirelActorState(int stateKey, MirelActor& actor) : MirelState(stateKey), _actor(&actor) {}

  void EnterState() override;
  void UpdateState(float fDelta) override;
  void LeaveState() override;

  MirelActor& Actor() const { return *_actor; }
  // The actor's model; none before the model component exists.
  MirelModel* Model() const;
  void StopState();
  void ResetAheadAttackValue();
  bool IsCheckCapsule() const;
  void SetMoveAnimValue(float input_moveSpd);
  float MoveSpd() const { return _moveSpd; }
  float GetMoveBlendRatio() const;
  void UpdateActorMoveState();
  // Fills the skill animation plan for the actor's current skill.
  void DoSkill(MirelActor* target);
  // Adds to the plan without resetting it, by the actor's current skill: a laser
  // fills it as DoSkill does, a plain skill fills it as a custom cast when
  // `casting`, else as a plain skill; any other kind leaves it unchanged.
  // The key and the target are not used.
  void DoSkillWithCustomSkillKey(int skillKey, MirelActor* target, bool casting);
  // Plays the plan step by step; its end finishes the skill.
  void UpdatePlaySkillAnim();
  // Turns the actor for the skill in use (towards its target, its target
  // position or its base direction, as the skill row says).
  void SetRotation(MirelActor* target);
  const DoSkillPlayItem& SkillPlan() const { return _doSkillPlayItem; }
  // The actor's record of the skill the state uses (none before a skill
  // command, or for a skill without a row).
  const std::shared_ptr<MirelSkill>& Skill() const { return _skill; }

  // The actor's fly-move control (its context's GameCapsuleMoveCtrl),
  // shared by its jump and cut-navigation states; made on first use when
  // the actor has none.
  void SetFlyMoveControl(std::shared_ptr<MirelCapsuleFlyMoveControl> control) { _flyMove = std::move(control); }
  MirelCapsuleFlyMoveControl* FlyMoveControl() const { return _flyMove.get(); }
  // Starts a flight between capsules (a cut-navigation hop, a boss flight,
  // or the portal jump of the state's own parameters).
  void SetCapsuleFlyMove(MoveCtrlType moveCtrlType, const engine::Vector3& targetPosition,
                         std::function<void(bool, const std::string&)> onFlyFinish, float moveSpd, float arriveTime,
                         MirelPortalIdentifier* destPortalIdent);
  // One step of the flight; the actor's position follows it.
  void UpdateFlyMove(float fDelta);
  // Turns the actor along the flight just set up.
  void FaceFlyMove();

  // Plays an animation state on the model at `speed`, from `startRatio`.
  void PlayAnimation(int animState, float speed = 1.0f, float startRatio = 0.0f, bool pauseEvent = false) const;
  // The seconds of a clip at the animator's speed; 0 when unknown.
  float AnimationLength(const std::string& clipName) const;

  // Heard at the start of every enter.
  engine::Event<> OnEnterState;

 protected:
  MirelActor* _actor;
  std::shared_ptr<MirelActorEvent> _actorEvent;
  int _runAnimState = 0;
  MirelActorTransform* _actorTransform = nullptr;
  float _addMoveSpeedRatio = 0.0f;
  float _addRoamingMoveSpeedRatio = 0.0f;
  float _target_moveblend_ratio = 0.0f;
  float _moveSpd = 0.0f;
  float _jumpStartAnimTime = 0.0f;
  float _jumpLandingAnimTime = 0.0f;
  float _jumpChangeWeaponAnimTime = 0.0f;
  float _realtimeSinceStartup = 0.0f;
  DoSkillPlayItem _doSkillPlayItem;
  std::shared_ptr<MirelSkill> _skill;
  std::shared_ptr<MirelCapsuleFlyMoveControl> _flyMove;

 private:
  void FinishSkill();
  void FillSkillPlan(SkillType type);
  // A laser plan needs the skill's row with emitter keys and the model's
  // animation-event receiver; without them the plan stays empty.
  bool CanFillLaser(const MirelSkill& skill) const;
  void FillLaserPlan(const MirelSkill& skill);
  void LaunchAtLastClip(SkillType type, const std::string& clip);
};
