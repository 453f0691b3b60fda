#pragma once

#include <functional>

#include <cstdint>

#include "actor/state/MirelActorState.h"
#include "engine/core/Ref.h"

class MirelCapsuleIdentifier;

// What both portal jumps do on enter and leave: the transform keeps server
// positions aside while the actor flies, the context says it jumps, and
// on leave the flight ends (its finish callbacks run once when it had not
// arrived), the actor stands on the ground again and, for the local
// player, the play start goes out when no new field entry came meanwhile.
class MirelActorBaseJumpState : public MirelActorState {
 public:
  enum class JumpType { Default = 0, LongJump = 1 };
  enum class JumpStateType { JumpStart = 0, JumpLoop = 1, JumpLanding = 2, JumpChangeWeapon = 3 };
  static constexpr const char* kPortalMovingEffect = "FX/env00/env_portalevent/portal_moving_nodirection.template";
  static constexpr const char* kJumpTrailEffect = "FX/common00/common_shortjump_eff/shortjump";
  static constexpr const char* kJumpTrailName = "shortjump";
  static constexpr const char* kArriveSound = "event:/se3d/effect/portal_in";

  MirelActorBaseJumpState(int stateKey, MirelActor& actor, JumpType type)
      : MirelActorState(stateKey, actor), _jumpType(type) {}

  void EnterState() override;
  void LeaveState() override;

  JumpType jumpType() const { return _jumpType; }
  void SetJumpType(JumpType type) { _jumpType = type; }
  // Both capsule identifiers are known and their types differ.
  bool IsDifferentCapsuleType() const;
  // The portal the actor jumps through (none for a flight without one),
  // and the point the flight lands at.
  MirelPortalIdentifier* DestPortal() const;
  const engine::Vector3& TargetPos() const { return targetPos; }
  // The first jump trail under the actor's centre socket goes (a hop that
  // ends leaves none behind).
  static void DestroyJumpTrailEffect(MirelActor& actor);
  // A request to skip the action after the landing (cleared at each enter).
  void SkipJumpAfterAction() { _skipJumpAfterAction = true; }
  bool IsSkipJumpAfterAction() const { return _skipJumpAfterAction; }

 protected:
  // The capsule identifiers of the jump: where the actor stands, and the
  // one above the flight's destination portal.
  void FindCapsules();
  // At the destination: after a portal jump the actor's capsule becomes
  // the destination portal's and the portal effect plays; physics come back.
  void OnArrive(bool portalJump);
  bool InTownFrom() const;
  int DestCapsuleType() const;
  // The trail rides on the model's centre socket for the flight; `stillFlying`
  // tells a late load whether the jump is still on (a local player's trail
  // that loads after it is destroyed).
  void PlayJumpTrailEffect(std::function<bool()> stillFlying);
  void DestroyJumpTrailEffect() { DestroyJumpTrailEffect(*_actor); }
  // The arrival sound at the actor.
  void PlayArriveSound();

  std::int64_t _playStartReqSeq = -1;
  JumpType _jumpType;
  engine::Vector3 targetPos;
  bool _skipJumpAfterAction = false;
  engine::Ref<MirelCapsuleIdentifier> _fromCapsuleIdentifier;
  engine::Ref<MirelCapsuleIdentifier> _destCapsuleIdentifier;
};
