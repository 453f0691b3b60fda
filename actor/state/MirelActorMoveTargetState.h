#pragma once

#include <cstdint>
#include <optional>

#include "actor/MirelActorManager.h"
#include "actor/MirelControlActor.h"
#include "actor/MirelPickableObject.h"
#include "actor/state/MirelActorState.h"
#include "engine/math/Vector3.h"

// The local player walks up to an actor it tapped and, once in range,
// acts on it: attack, gather, talk, open its shop or play an emotion; or to
// the seat of a housing object it tapped (parameter 0 a housing pick rather
// than an actor id) and plays the seat's emotion there. A target that dies
// or turns groggy on the way ends the walk; an attack lasts until the
// attack command it queued takes over.
class MirelActorMoveTargetState final : public MirelActorState {
 public:
  using MoveAfterActionType = MirelControlActor::MoveAfterActionType;
  using RangeCheck = MirelActorManager::ActorRangeCheckType;
  static constexpr float kPrivateShopRange = 3.0f;
  // How often the walk towards an attack target is aimed again (seconds).
  static constexpr float kReaimTime = 0.22f;
  // The move request's value outside battle mode.
  static constexpr int kPeaceMoveValue = 5;
  // How far inside the action's range the walk to a target stops.
  static constexpr float kFrontShort = MirelControlActor::kFrontPositionShort;
  // The chat record type of an emotion.
  static constexpr int kChatTypeEmotion = 4;

  using MirelActorState::MirelActorState;

  void EnterState() override;
  void UpdateState(float fDelta) override;
  void LeaveState() override;
  void OnCompletedMoveToTarget();

  bool IsTarget() const;
  float GetRange(MoveAfterActionType actionType) const;
  bool IsPossibleRange(MoveAfterActionType actionType, RangeCheck rangeCheckType) const;
  void EarlierMove(const engine::Vector3& targetPos);
  bool UpdateMoveAfterAttack(float fDelta);
  void PlayArraiveBehavior(MoveAfterActionType actionType);
  void SendAttack();
  void SendGather();
  // The NPC's action menu (a land's mannequin shows its popup instead),
  // told to the server with the NPC's row key.
  void OpenNpcTalk(std::int64_t npc);
  void PlayEmotion(const MirelPickableObject& place);

  MirelActor* TargetActor() const { return _targetActor; }
  // The housing object walked to, when the target is one.
  const std::optional<MirelPickableObject>& HousingTarget() const { return _housingTarget; }
  // The clicked target's instance id, kept after the state is left.
  std::int64_t TargetId() const { return _targetId; }
  MoveAfterActionType Action() const { return _moveAfterActionType; }
  int FinishState() const { return _finishMoveTargetState; }

 private:
  void GoIdle();
  // The clicked target's pick record: the housing object's, else the actor's.
  const MirelPickableObject* TargetPickableObject() const;

  MoveAfterActionType _moveAfterActionType = MoveAfterActionType::Attack;
  float _moveTick = 0.0f;
  engine::Vector3 _moveTargetPos;
  MirelActor* _targetActor = nullptr;
  std::optional<MirelPickableObject> _housingTarget;
  std::int64_t _targetId = 0;
  MirelControlActor* _controlActor = nullptr;
  int _finishMoveTargetState = 0;
};
