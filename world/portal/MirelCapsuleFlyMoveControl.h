#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "util/GameCubic.h"
#include "world/capsule/PortalData.h"

class MirelPortalIdentifier;

// The kinds of flight.
enum class MoveCtrlType : int { NORMAL = 0, BOSSFLY = 1, CUT_NAVI = 2, NONE = 3 };
enum class BossFlyStepType : int { TAKEOFF = 0, FLY = 1, LANDING = 2, ARRIVE = 3, MAX = 4 };

// One actor's flight along a cubic curve that rises above the straight
// line to its destination: a portal jump (NORMAL), or a boss's take-off,
// curve and landing (BOSSFLY). The actor's states set it up, step it each
// frame and end it. At the destination the finish callback runs once;
// after the end wait the completion callback gets the destination portal's
// record. Main thread only.
class MirelCapsuleFlyMoveControl {
 public:
  using FinishEvent = std::function<void(bool success, const std::string& capsuleId)>;
  using CompleteEvent = std::function<void(const PortalData&)>;

  // How high the control points rise, per unit of flight length.
  static constexpr float kRise = 0.7f;
  static constexpr float kBossRise = 0.1f;

  void SetFlyInfo(engine::Transform* actorTransform, const engine::Vector3& start, const engine::Vector3& dest,
                  MirelPortalIdentifier* destPortal, MoveCtrlType type, float moveSpeed, FinishEvent onFinish);
  void SetBossFlyInfo(engine::Transform* actorTransform, const engine::Vector3& start, const engine::Vector3& dest,
                      float takeOffHeight, float takeOffTime, float landingTime, float totalArriveTime,
                      FinishEvent onFinish);
  void UpdateFlyMoveControl(float dt);
  void SetMove(bool move);
  void CallFinishEvent();
  float FindTopPointTime() const;
  engine::Vector3 GetFlyDir() const;

  MirelPortalIdentifier* DestPortalIdent() const { return _destPortalIdent.Get(); }
  float TotalMoveTime() const { return _totalMoveTime; }
  const engine::Vector3& DestPos() const { return _destPos; }
  float EndWaitTime() const { return _endWaitTime; }
  void SetEndWaitTime(float value) { _endWaitTime = value; }
  bool IsMoving() const { return _bMove; }
  BossFlyStepType BossFlyStep() const { return _bossFlyStepType; }
  float CurRatio() const { return _curRatio; }
  // The horizontal facing of the flight set up last (zero for none).
  const engine::Vector3& RotationDir() const { return _rotationDir; }

  void SetOnCompleteMoveCapsule(CompleteEvent onComplete) { _onCompleteMoveCapule = std::move(onComplete); }

  // The curve's two control points for a flight from start to dest.
  static void ControlPoints(const engine::Vector3& start, const engine::Vector3& dest, float rise,
                            engine::Vector3& ctrl1, engine::Vector3& ctrl2);

 private:
  void FaceDirection(const engine::Vector3& start, const engine::Vector3& dest);
  void SetCurve(const engine::Vector3& start, const engine::Vector3& dest, float rise);
  void StartMove(FinishEvent onFinish);
  void Place(const engine::Vector3& position);
  void Offset(const engine::Vector3& delta);
  void RunFinish();
  void RunComplete();
  void Reset();

  GameCubic _gameCubic;
  engine::Vector3 _startPos;
  engine::Vector3 _destPos;
  engine::Vector3 _ctrlPos1;
  engine::Vector3 _ctrlPos2;
  engine::Ref<MirelPortalIdentifier> _destPortalIdent;
  engine::Ref<engine::Transform> _actorTransform;
  float _curRatio = 0;
  float _curElapsedMoveTime = 0;
  float _totalMoveTime = 0;
  std::array<float, 4> _bossMoveTime{};
  std::array<engine::Vector3, 4> _bossMoveStartPos{};
  float _endWaitTime = 0;
  float _waitAccumTime = 0;
  engine::Vector3 _rotationDir;
  FinishEvent _onParamFinishEvent;
  bool _bMove = false;
  MoveCtrlType _moveCtrlType = MoveCtrlType::NONE;
  BossFlyStepType _bossFlyStepType = BossFlyStepType::TAKEOFF;
  engine::Vector3 _prevSplinePos;
  bool _hasPrevSplinePos = false;
  PortalData _lastDestPortalData;
  CompleteEvent _onCompleteMoveCapule;
};
