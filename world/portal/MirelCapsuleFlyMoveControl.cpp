/*
 * Moves one actor along a cubic curve, or through a boss's vertical take-off, curve and vertical
 * landing. A set-up method stores the path and duration and ends in StartMove, which either
 * rejects the flight or raises _bMove; UpdateFlyMoveControl then advances the elapsed time that
 * both kinds of flight share. Arrival is handled on the update after the ratio reaches 1: the
 * actor is put on the destination, the finish callback runs, and once the end wait has passed the
 * state is reset and the completion callback runs.
 */
#include "world/portal/MirelCapsuleFlyMoveControl.h"

#include <algorithm>
#include <cmath>

#include "world/capsule/MirelCapsuleManager.h"
#include "world/portal/MirelPortalIdentifier.h"

namespace {
constexpr float kMinLength = 0.00001f;
constexpr float kTopPointStep = 0.1f;
}  // namespace

// The control points sit at one and two thirds of the straight line, both lifted by rise times its
// length. From (0,0,0) to (10,0,0) with rise 0.7 they lie 7 up, at x 3.33 and 6.67, and the curve
// peaks at three quarters of that, 5.25.
void MirelCapsuleFlyMoveControl::ControlPoints(const engine::Vector3& start, const engine::Vector3& dest, float rise,
                                               engine::Vector3& ctrl1, engine::Vector3& ctrl2) {
  const engine::Vector3 d = dest - start;
  const engine::Vector3 up(0, rise * d.Magnitude(), 0);
  ctrl1 = start + d / 3.0f + up;
  ctrl2 = start + d * (2.0f / 3.0f) + up;
}

void MirelCapsuleFlyMoveControl::SetCurve(const engine::Vector3& start, const engine::Vector3& dest, float rise) {
  ControlPoints(start, dest, rise, _ctrlPos1, _ctrlPos2);
  _gameCubic.st = start;
  _gameCubic.en = dest;
  _gameCubic.ctrl1 = _ctrlPos1;
  _gameCubic.ctrl2 = _ctrlPos2;
}

void MirelCapsuleFlyMoveControl::FaceDirection(const engine::Vector3& start, const engine::Vector3& dest) {
  const engine::Vector3 d = dest - start;
  const float length = d.Magnitude();
  // The length includes the height difference, so a sloping flight gives a vector shorter than
  // one: from (0,0,0) to (3,4,0) it is (0.6,0,0). A flight straight up or of no length gives zero,
  // and the actor then keeps its rotation because there is no direction to look in.
  _rotationDir = length > kMinLength ? engine::Vector3(d.x / length, 0, d.z / length) : engine::Vector3();
  engine::Transform* actor = _actorTransform.Get();
  if (actor != nullptr && _rotationDir.SqrMagnitude() > 1e-10f) {
    actor->SetRotation(engine::Quaternion::LookRotation(_rotationDir));
  }
}

void MirelCapsuleFlyMoveControl::SetFlyInfo(engine::Transform* actorTransform, const engine::Vector3& start,
                                            const engine::Vector3& dest, MirelPortalIdentifier* destPortal,
                                            MoveCtrlType type, float moveSpeed, FinishEvent onFinish) {
  _moveCtrlType = type;
  _actorTransform = actorTransform;
  _destPortalIdent = destPortal;
  _startPos = start;
  _destPos = dest;
  SetCurve(start, dest, type == MoveCtrlType::BOSSFLY ? kBossRise : kRise);
  const float length = (dest - start).Magnitude();
  // A speed of zero or less gives no duration, which the update treats as arrival on its first
  // step.
  _totalMoveTime = moveSpeed > 0 ? length / moveSpeed : 0.0f;
  FaceDirection(start, dest);
  StartMove(std::move(onFinish));
}

void MirelCapsuleFlyMoveControl::SetBossFlyInfo(engine::Transform* actorTransform, const engine::Vector3& start,
                                                const engine::Vector3& dest, float takeOffHeight, float takeOffTime,
                                                float landingTime, float totalArriveTime, FinishEvent onFinish) {
  _waitAccumTime = 0;
  const engine::Vector3 up(0, takeOffHeight, 0);
  // Ground start, top of the take-off, top of the landing, ground end. The curve joins the two
  // middle points, so the first and last legs are purely vertical.
  _bossMoveStartPos = {start, start + up, dest + up, dest};
  // The curve gets whatever time the other two legs leave: 1 s up and 1 s down out of 4 s leaves 2
  // s. The result can be zero or negative, and the FLY step then goes straight to the end of the
  // curve.
  _bossMoveTime = {takeOffTime, totalArriveTime - takeOffTime - landingTime, landingTime, 0.0f};
  _actorTransform = actorTransform;
  _destPortalIdent = nullptr;
  _startPos = start;
  _destPos = dest;
  FaceDirection(start, dest);
  _moveCtrlType = MoveCtrlType::BOSSFLY;
  _bossFlyStepType = BossFlyStepType::TAKEOFF;
  SetCurve(start + up, dest + up, kBossRise);
  _totalMoveTime = totalArriveTime;
  StartMove(std::move(onFinish));
}

void MirelCapsuleFlyMoveControl::StartMove(FinishEvent onFinish) {
  // A destination within 0.00001 of the world origin counts as none. The caller is told of the
  // failure at once, before the set-up method returns.
  const bool startable = _actorTransform.Get() != nullptr && _destPos.SqrMagnitude() >= 1e-10f;
  if (!startable) {
    if (onFinish) onFinish(false, std::string());
    return;
  }
  if (_bMove) {
    // A new flight replaces the running one, which is over for its caller.
    FinishEvent superseded = std::move(_onParamFinishEvent);
    // The new callback is stored before the old one is called, so the old caller already finds the
    // new flight in place. Elapsed time and ratio carry on, and the new curve is entered at the
    // time already flown.
    _onParamFinishEvent = std::move(onFinish);
    if (superseded) superseded(false, std::string());
    return;
  }
  _onParamFinishEvent = std::move(onFinish);
  _curRatio = 0;
  _bMove = true;
}

void MirelCapsuleFlyMoveControl::Place(const engine::Vector3& position) {
  if (engine::Transform* actor = _actorTransform.Get()) actor->SetPosition(position);
}

void MirelCapsuleFlyMoveControl::Offset(const engine::Vector3& delta) {
  if (engine::Transform* actor = _actorTransform.Get()) actor->SetPosition(actor->position() + delta);
}

void MirelCapsuleFlyMoveControl::UpdateFlyMoveControl(float dt) {
  if (!_bMove) return;
  if (_curRatio >= 1.0f) {
    // Repeated on each update of the end wait, which holds the actor on the exact destination and
    // removes any drift from the summed landing steps.
    Place(_destPos);
    RunFinish();
    if (_waitAccumTime >= _endWaitTime) {
      // Resetting before the completion callback means the callback sees a control that is no
      // longer moving.
      Reset();
      RunComplete();
      _waitAccumTime = dt;
    } else {
      _waitAccumTime += dt;
    }
    return;
  }
  _curElapsedMoveTime += dt;
  // A flight of no length (or no time) is there at once.
  _curRatio = _totalMoveTime > 0 ? std::min(_curElapsedMoveTime / _totalMoveTime, 1.0f) : 1.0f;
  engine::Transform* actor = _actorTransform.Get();
  // Types other than NORMAL and BOSSFLY only run the clock here; the actor is first placed when
  // the flight arrives.
  if (_moveCtrlType == MoveCtrlType::NORMAL) {
    if (actor != nullptr) {
      _prevSplinePos = actor->position();
      _hasPrevSplinePos = true;
    }
    Place(_gameCubic.Interpolate(_curRatio));
  } else if (_moveCtrlType == MoveCtrlType::BOSSFLY) {
    switch (_bossFlyStepType) {
      case BossFlyStepType::TAKEOFF: {
        const engine::Vector3 rise = _bossMoveStartPos[1] - _bossMoveStartPos[0];
        // Take-off adds to the actor's current position, so the actor has to stand at the start
        // point beforehand. Overshoot from a long frame is gone on the next update, because the
        // curve places the actor absolutely.
        if (_bossMoveTime[0] > 0) Offset(rise / _bossMoveTime[0] * dt);
        if (_curElapsedMoveTime >= _bossMoveTime[0]) _bossFlyStepType = BossFlyStepType::FLY;
        break;
      }
      case BossFlyStepType::FLY: {
        const float curveTime = _bossMoveTime[1];
        // The curve has its own ratio, counted from the end of the take-off. With legs of 1, 2 and
        // 1 s, an elapsed time of 2 s gives (2 - 1) / 2 = 0.5.
        float u = curveTime > 0 ? (_curElapsedMoveTime - _bossMoveTime[0]) / curveTime : 1.0f;
        if (u < 0) u = 1.0f;
        u = std::min(u, 1.0f);
        if (actor != nullptr) {
          _prevSplinePos = actor->position();
          _hasPrevSplinePos = true;
        }
        Place(_gameCubic.Interpolate(u));
        if (u >= 1.0f) _bossFlyStepType = BossFlyStepType::LANDING;
        break;
      }
      // Landing has no exit of its own: the overall ratio reaching 1 ends it.
      case BossFlyStepType::LANDING: {
        const engine::Vector3 fall = _bossMoveStartPos[3] - _bossMoveStartPos[2];
        if (_bossMoveTime[2] > 0) Offset(fall / _bossMoveTime[2] * dt);
        break;
      }
      default:
        break;
    }
  }
}

void MirelCapsuleFlyMoveControl::RunFinish() {
  if (!_onParamFinishEvent) return;
  // The callback is taken out and cleared before it is called, so the repeated calls during the
  // end wait, or one made from inside the callback, find nothing to run.
  FinishEvent finish = std::move(_onParamFinishEvent);
  _onParamFinishEvent = nullptr;
  const MirelPortalIdentifier* portal = _destPortalIdent.Get();
  finish(true, portal ? portal->capsuleUid : std::string());
}

void MirelCapsuleFlyMoveControl::RunComplete() {
  const MirelPortalIdentifier* portal = _destPortalIdent.Get();
  // Unlike the finish callback this one stays stored and serves later flights too. Without a
  // capsule manager it still runs, with a default record.
  if (!_onCompleteMoveCapule || portal == nullptr) return;
  PortalData record;
  if (MirelCapsuleManager::IsCheckInstance()) {
    record = MirelCapsuleManager::Instance()->FindPortal(portal->capsuleUid, portal->portalIndex);
  }
  _onCompleteMoveCapule(record);
}

// Path, actor, destination and callbacks are kept, so a stopped flight can still be reported
// through CallFinishEvent.
void MirelCapsuleFlyMoveControl::Reset() {
  _bMove = false;
  _curRatio = 0;
  _curElapsedMoveTime = 0;
  _endWaitTime = 0;
  _waitAccumTime = 0;
}

void MirelCapsuleFlyMoveControl::SetMove(bool move) {
  if (move) {
    _bMove = true;
    return;
  }
  Reset();
}

// Reports the end without moving the actor or stopping the flight. A second call no longer reaches
// the finish callback, but it repeats the completion callback if there is a portal.
void MirelCapsuleFlyMoveControl::CallFinishEvent() {
  RunFinish();
  RunComplete();
}

// Samples the height every 0.1 s and returns the first sample that is no higher than the one
// before, so the answer can lie one step past the true peak. Flights too short for two steps, and
// curves that never stop rising, give half the flight time.
float MirelCapsuleFlyMoveControl::FindTopPointTime() const {
  float y0 = _gameCubic.Interpolate(0).y;
  const int n = static_cast<int>(_totalMoveTime / kTopPointStep);
  if (n <= 1) return _totalMoveTime * 0.5f;
  for (int i = 1; i < n; ++i) {
    const float at = kTopPointStep * static_cast<float>(i);
    const float y = _gameCubic.Interpolate(at / _totalMoveTime).y;
    if (y0 >= y) return at;
    y0 = y;
  }
  return _totalMoveTime * 0.5f;
}

// The direction runs from the position before the last curve step to the present one. It is zero
// until a curve step has been made.
engine::Vector3 MirelCapsuleFlyMoveControl::GetFlyDir() const {
  const engine::Transform* actor = _actorTransform.Get();
  if (!_hasPrevSplinePos || actor == nullptr) return {};
  const engine::Vector3 d = actor->position() - _prevSplinePos;
  const float length = d.Magnitude();
  return length > kMinLength ? d / length : engine::Vector3();
}
