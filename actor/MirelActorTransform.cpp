/*
 * Moves an actor along way points, towards a fixed position or on an arc. SetMoveTarget stores the
 * path and fits the speed, then each UpdateMove call spends the elapsed time on it and passes the
 * motion to Move, which picks the controller, the mesh or a plain offset. SetMoveDeltaStartTime
 * has to run before a walk's first step, or that step covers all the time since the last stamp.
 * The fixed-position glide runs apart from this, through UpdateActorTransform, and is not started
 * while way points remain.
 */
#include "actor/MirelActorTransform.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "actor/MirelActor.h"
#include "actor/MirelPlayerData.h"
#include "core/MirelClock.h"
#include "core/play/MirelPlayScene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "services/InputCameraFace.h"
#include "services/WorldFace.h"
#include "util/MirelUtil.h"

namespace {

float FlatDistance(const engine::Vector3& a, const engine::Vector3& b) {
  return engine::Vector3::Distance(engine::Vector3(a.x, 0.0f, a.z), engine::Vector3(b.x, 0.0f, b.z));
}

// Brings the yaw into the range from 0 up to but not including 360: -90 becomes 270 and 360
// becomes 0.
float Yaw360(const engine::Quaternion& q) {
  float yaw = q.EulerAngles().y;
  while (yaw < 0.0f) yaw += 360.0f;
  while (yaw >= 360.0f) yaw -= 360.0f;
  return yaw;
}

}  // namespace

// Returning to the default status applies the position kept for it, refitted to the ground. A cut
// scene drops the current path, and the other statuses start from where the actor is now.
void MirelActorTransform::SetStatus(int status) {
  if (status == Status()) return;
  StoreStatusDirect(status);
  if (status == STATUS_DEFAULT) {
    SetNaviPosition(GetStatusPosition(STATUS_DEFAULT), true);
    RevertLerpTargetRotation();
  } else if (status == STATUS_CUTSCENE) {
    CancelMove();
  } else {
    SetPosition(position_, status, true);
  }
}

// Only the height is corrected, and only when a capsule is set and its mesh has a height at that
// point; otherwise the given y stays.
void MirelActorTransform::SetNaviPosition(engine::Vector3 value, bool applyImmediate) {
  if (!currentCapsule_.empty()) {
    if (std::optional<float> h = WorldFace::Get().GetPolyHeight(currentCapsule_, value)) value.y = *h;
  }
  SetPosition(value, STATUS_DEFAULT, applyImmediate);
}

void MirelActorTransform::SetCurrentCapsule(const std::string& cuid, const engine::Vector3& capsulePosition) {
  currentCapsule_ = cuid;
  // Leaving a capsule keeps the old position, which does no harm because
  // ApplyChangeCapsulePosition returns early while the capsule is empty.
  if (!cuid.empty()) curCapsulePos_ = capsulePosition;
}

void MirelActorTransform::ApplyChangeCapsulePosition(const engine::Vector3& capsulePosition) {
  if (currentCapsule_.empty()) return;
  // Keeps the actor's offset within the capsule. With the capsule moving from x 10 to x 12, an
  // actor at x 11 goes to 1 and then to 13.
  AddPosition(-curCapsulePos_, STATUS_DEFAULT, true);
  AddPosition(capsulePosition, STATUS_DEFAULT, true);
  // Remembered at once, so that a second report of the same move does not
  // shift the actor twice.
  curCapsulePos_ = capsulePosition;
}

void MirelActorTransform::SetMoveController(engine::CharacterController* controller) {
  // Only the first controller puts the actor on the ground; swapping one controller for another
  // leaves the position alone.
  if (!controller_ && controller) {
    engine::Vector3 hit;
    std::string tag;
    if (MirelUtil::RaycastWalkableGround(hit, tag, position_, 30.0f, 10.0f)) SetPosition(hit, 0, true);
  }
  controller_ = controller;
  if (controller) {
    // These sizes are the base that RefreshControllerScale multiplies, so the controller must
    // arrive unscaled, or the scale would be applied twice.
    controllerOrgCenter_ = controller->center;
    controllerOrgRadius_ = controller->radius;
    controllerOrgHeight_ = controller->height;
  }
}

void MirelActorTransform::SetActorCollider(engine::CapsuleCollider* collider) {
  capsuleCollider_ = collider;
  enableCapsuleCollider_ = collider && collider->enabled();
}

void MirelActorTransform::SetEnableCapsuleCollider(bool value) {
  // Compares with the remembered flag, not the collider itself. A collider switched elsewhere
  // leaves the flag stale, and a call with the same value then does nothing.
  if (value == enableCapsuleCollider_) return;
  enableCapsuleCollider_ = value;
  if (capsuleCollider_) capsuleCollider_->SetEnabled(value);
}

void MirelActorTransform::SetScale(float value, bool anim) {
  if (MirelTransform::Scale().x == value) return;
  const engine::Vector3 uniform(value, value, value);
  if (anim) {
    SetScaleTime(uniform, 0.5f);
  } else {
    MirelTransform::SetScale(uniform, false);
  }
  // The controller takes its final size at once, even when the visible scale is animated.
  RefreshControllerScale(value);
}

void MirelActorTransform::RefreshControllerScale(float scale) {
  if (!controller_) return;
  controller_->center = controllerOrgCenter_ * scale;
  controller_->radius = controllerOrgRadius_ * scale;
  controller_->height = controllerOrgHeight_ * scale;
  // Follows the scaled height: a base height of 2 at scale 1.5 gives height 3 and a step offset of
  // 2.7.
  controller_->stepOffset = 0.9f * controller_->height;
}

void MirelActorTransform::UpdateActorTransform(float deltaTime) {
  if (!enable) return;
  UpdateFixMove();
  UpdateManual(deltaTime);
}

bool MirelActorTransform::SetFixMoveTarget(const engine::Vector3& target) {
  if (!wayPoints_.empty()) return false;
  EnableFixMove(target);
  return true;
}

void MirelActorTransform::EnableFixMove(const engine::Vector3& target) {
  fixPosition_ = target;
  isFixPosition_ = true;
}

void MirelActorTransform::UpdateFixMove() {
  if (!isFixPosition_ || !sceneObject()->activeInHierarchy()) return;
  // Measures the target's distance from the world origin, not from the actor: a target practically
  // at the origin counts as none.
  if (fixPosition_.Magnitude() <= 0.13f) {
    isFixPosition_ = false;
    return;
  }
  const engine::Vector3 moveDist = fixPosition_ - position_;
  // Beyond 7 units the actor jumps to the target, and the flag stays set so that a later call
  // finishes the move. Nearer, each call covers a thirtieth of what is left: 3 units give a step
  // of 0.1, the next is slightly shorter, and within 0.01 the glide ends.
  if (SetForceFixPosition(fixPosition_, 7.0f, false)) return;
  if (moveDist.Magnitude() > 0.01f) {
    Move(moveDist / 30.0f, false);
    return;
  }
  if (fixPosition_.SqrMagnitude() > 0.01f) SetNaviPosition(fixPosition_, false);
  isFixPosition_ = false;
}

bool MirelActorTransform::SetForceFixPosition(engine::Vector3 targetPos, float dist, bool bIgnoreY) {
  // An actor without health is not moved. The owner is known only after the first walking
  // UpdateMove, so before that this check is skipped.
  if (ownerActor_ && ownerActor_->PlayerData().CurHP() < 1) return false;
  if (bIgnoreY) targetPos.y = position_.y;
  if (engine::Vector3::Distance(position_, targetPos) <= dist) return false;
  // The controller is off while the position is set, and comes back on only if it was on before.
  const bool controllerOn = controller_ && controller_->enabled();
  if (controllerOn) controller_->SetEnabled(false);
  SetNaviPosition(targetPos, false);
  if (controllerOn) controller_->SetEnabled(true);
  return true;
}

void MirelActorTransform::SetMoveDeltaStartTime() {
  movePrevDeltaTime_ = MirelClock::RealtimeSinceStartup();
  remainDeltaTime_ = 0.0f;
}

bool MirelActorTransform::PrepareWalk(const engine::Vector3& client_current_coord, float moveSpeed, float arriveTime,
                                      bool aheadAtZero) {
  // The snap comes first because the way point check and the speed below both measure from the
  // actor's position. A first point within 0.02 on the ground plane counts as reached already.
  SetForceFixPosition(client_current_coord, 5.0f, false);
  if (!wayPoints_.empty() && FlatDistance(wayPoints_.front().pos, position_) <= 0.02f) {
    wayPoints_.erase(wayPoints_.begin());
  }
  if (wayPoints_.empty()) return false;
  moveSpeed_ = originMoveSpeed_ = moveSpeed;
  // Fits the speed to the arrival time in milliseconds: 6 units of path in 1500 ms give 4 units
  // per second, whatever speed was passed. originMoveSpeed_ keeps the passed speed for the
  // cut-scene move.
  if (arriveTime > 0.0f && !IsCutNaviMoving()) moveSpeed_ = GetDistanceFromWaypoint() / (arriveTime * 0.001f);
  // The two SetMoveTarget overloads differ here: an arrival time of 0.5 lets a mesh path run ahead
  // but not a given list, which needs zero or less.
  isMoveAhead_ = aheadAtZero ? arriveTime <= 0.0f : arriveTime < 1.0f;
  minDist_ = 0.0f;
  if (isControlActor) RefreshToTargetYaw();
  return true;
}

bool MirelActorTransform::SetMoveTarget(const engine::Vector3& client_current_coord, const engine::Vector3& target,
                                        float minDist, float moveSpeed, float arriveTime) {
  wayPoints_.clear();
  if (!currentCapsule_.empty()) {
    wayPoints_ = WorldFace::Get().CalculateNaviPath(currentCapsule_, client_current_coord, target);
  }
  if (wayPoints_.empty()) return false;
  if (!PrepareWalk(client_current_coord, moveSpeed, arriveTime, false)) return false;
  // Set after PrepareWalk, which resets it to zero.
  minDist_ = minDist;
  return true;
}

bool MirelActorTransform::SetMoveTarget(const std::vector<PathGuiderData>* lstParamWayPoint,
                                        const engine::Vector3& client_current_coord, float moveSpeed,
                                        float arriveTime) {
  if (lstParamWayPoint) wayPoints_ = *lstParamWayPoint;
  PrepareWalk(client_current_coord, moveSpeed, arriveTime, true);
  return !wayPoints_.empty();
}

float MirelActorTransform::GetDistanceFromWaypoint() const {
  if (wayPoints_.empty()) return 0.0f;
  float total = engine::Vector3::Distance(position_, wayPoints_.front().pos);
  for (std::size_t i = 1; i < wayPoints_.size(); ++i) {
    total += engine::Vector3::Distance(wayPoints_[i - 1].pos, wayPoints_[i].pos);
  }
  return total;
}

bool MirelActorTransform::IsCutNaviMoving() const {
  return std::any_of(wayPoints_.begin(), wayPoints_.end(), [](const PathGuiderData& w) { return w.ext >= 1; });
}

void MirelActorTransform::RefreshToTargetYaw() {
  if (wayPoints_.empty()) return;
  const engine::Vector3 dir = wayPoints_.back().pos - position_;
  if (dir.SqrMagnitude() <= 0.0f) return;
  SetToTargetYaw(Yaw360(engine::Quaternion::LookRotation(dir)));
}

void MirelActorTransform::SetToTargetYaw(float yaw) {
  const std::optional<float> cameraYaw = InputCameraFace::Get().GameCameraYaw();
  if (!cameraYaw) return;
  // The difference wraps around the circle: with the camera at 350, a yaw of 10 is 20 degrees off
  // and keeps 350, while a yaw of 40 is 50 degrees off and is taken.
  toTargetYaw_ = std::fabs(engine::Mathf::DeltaAngle(*cameraYaw, yaw)) < kToTargetYawSnap ? *cameraYaw : yaw;
}

bool MirelActorTransform::IsCharacterControlMoving(const MirelActor* actor) const {
  return actor && actor->IsControlActor() && isMoveAhead_;
}

bool MirelActorTransform::UpdateMove(MirelActor* actor, bool onLeaveState) {
  ownerActor_ = actor;
  // A disabled transform also reports the walk as over, although its way points remain.
  if (wayPoints_.empty() || !enable) return true;
  if (!MirelPlayScene::IsNetworkMode) {
    OfflineStep();
    return false;
  }
  const bool useController = IsCharacterControlMoving(actor);
  // One call can pass several way points. At speed 4, a span of 0.5 s gives a step of 2; with the
  // point 1.5 away, the actor lands on it and 0.125 s is left, which the next pass spends on the
  // following point.
  for (;;) {
    const float now = MirelClock::RealtimeSinceStartup();
    const float deltaTime = now - movePrevDeltaTime_;
    movePrevDeltaTime_ = now;
    engine::Vector3 targetPos = wayPoints_.front().pos;
    if (useController) targetPos.y = position_.y;
    const float c = engine::Vector3::Distance(position_, targetPos);
    curMoveDir_ = c > 0.00001f ? (targetPos - position_) / c : engine::Vector3();
    const float span = deltaTime + remainDeltaTime_;
    engine::Vector3 moveValue = curMoveDir_ * moveSpeed_ * span;
    const float step = moveValue.Magnitude();
    if (c != 0.0f && c < step) {
      remainDeltaTime_ = (step - c) / step * span;
      moveValue = targetPos - position_;
    } else {
      remainDeltaTime_ = 0.0f;
    }
    // Added after the overshoot check, so the fall does not count as progress along the path.
    if (useController) moveValue.y += kGravity * engine::Time::fixedDeltaTime();
    Move(moveValue, useController);
    // Left-over time counts as arrival by itself, even if the controller was stopped short of the
    // point.
    const bool arrived = (position_ - targetPos).SqrMagnitude() <= 0.02f || remainDeltaTime_ > 0.0f;
    if (!arrived) return false;
    const PathGuiderData reached = wayPoints_.front();
    wayPoints_.erase(wayPoints_.begin());
    if (reached.ext >= 1) {
      // The rest is copied and the path cleared before the callback, so a new path the callback
      // sets on this transform survives.
      const std::vector<PathGuiderData> rest = wayPoints_;
      wayPoints_.clear();
      if (onCutNaviMove) onCutNaviMove(rest, originMoveSpeed_);
      return true;
    }
    if (wayPoints_.empty()) {
      Move(engine::Vector3(), false);
      remainDeltaTime_ = 0.0f;
      // A walk that ends while its state is being left does not report completion.
      if (onCompletedMoveToTarget && !onLeaveState) onCompletedMoveToTarget();
      return true;
    }
    if (remainDeltaTime_ <= 0.0f) return false;
    movePrevDeltaTime_ = now;  // the next pass spends only the left-over time
  }
}

void MirelActorTransform::OfflineStep() {
  const engine::Vector3 target(wayPoints_.front().pos.x, position_.y, wayPoints_.front().pos.z);
  engine::Vector3 offset = target - position_;
  const float remaining = offset.Magnitude();
  const engine::Vector3 dir = remaining > 0.00001f ? offset / remaining : engine::Vector3();
  moveSpeed_ = 3.0f;
  engine::Vector3 motion = dir * moveSpeed_ * engine::Time::fixedDeltaTime();
  if (motion.Magnitude() > remaining) motion = offset;
  Move(motion, false);
  // Measured after the move, while remaining dates from before it, so a point is dropped one call
  // after the actor lands on it. A minDist_ of 0 never ends the walk early.
  const float leftDist = GetDistanceFromWaypoint();
  if (leftDist < minDist_) {
    wayPoints_.clear();
  } else if (remaining <= 0.02f) {
    wayPoints_.erase(wayPoints_.begin());
  }
  if (wayPoints_.empty()) {
    Move(engine::Vector3(), false);
    if (onCompletedMoveToTarget) onCompletedMoveToTarget();
  }
}

bool MirelActorTransform::UpdateMove(const engine::Vector3& start, const engine::Vector3& target, float start_height,
                                     float high_height, float org_arrive_time, float remainTime) {
  float p = (org_arrive_time - remainTime) / org_arrive_time;
  // Zero total time with zero time left gives 0/0: the move counts as done and the position is not
  // touched.
  if (std::isnan(p)) return true;
  p = std::min(p, 1.0f);
  const float q = std::clamp(p, 0.0f, 1.0f);
  float height;
  // Two quarter ellipses meet at the peak halfway through. With start 0, peak 4 and target 2, the
  // height is about 3.46 at a quarter of the time, 4 at half, 3.73 at three quarters and 2 at the
  // end. Equal start and peak heights give a straight line to the target instead.
  if (start_height != high_height) {
    if (p <= 0.5f) {
      const float u = 2.0f * p - 1.0f;
      height = start_height + (high_height - start_height) * std::sqrt(std::max(0.0f, 1.0f - u * u));
    } else {
      const float v = (p - 0.5f) * 2.0f;
      height = high_height - (target.y - high_height) * (std::sqrt(std::max(0.0f, 1.0f - v * v)) - 1.0f);
    }
  } else {
    height = start_height + (target.y - start_height) * q;
  }
  const engine::Vector3 point(start.x + (target.x - start.x) * q, height, start.z + (target.z - start.z) * q);
  SetPosition(point, STATUS_DEFAULT, true);
  return p >= 1.0f;
}

void MirelActorTransform::Move(const engine::Vector3& motion, bool isController) {
  if (isController && controller_ && controller_->enabled() && sceneObject()->activeInHierarchy()) {
    // The controller meets every solid collider on its way but the body it
    // carries: the actor's own collider would push it on at each step.
    const bool bodyOn = capsuleCollider_ && capsuleCollider_->enabled();
    if (bodyOn) capsuleCollider_->SetEnabled(false);
    controller_->Move(motion);
    if (bodyOn) capsuleCollider_->SetEnabled(true);
    // The controller decides where the body ends up, so its position is read back, with the height
    // refitted to the mesh.
    SetNaviPosition(controller_->transform()->position(), true);
    return;
  }
  if (isController) {
    // No controller carries the body (and its fall): it walks on the mesh.
    SetNaviPosition(position_ + motion, true);
    return;
  }
  // A plain offset without a mesh lookup: the height follows the way points themselves.
  AddPosition(motion, STATUS_DEFAULT, true);
}

void MirelActorTransform::Reset() {
  currentCapsule_.clear();
  enableCapsuleCollider_ = false;
  // The pooled actor's next life sets up its own controller; one left behind
  // would be found and reused half set, or doubled by the ragdoll's restore.
  // At once, so a set-up later in this frame cannot pick up the dying one.
  if (controller_) engine::Object::DestroyImmediate(controller_.Get());
  controller_ = nullptr;
  // Stored directly because SetStatus would first bring back the old default position, which the
  // next lines overwrite anyway.
  StoreStatusDirect(STATUS_DEFAULT);
  SetPosition(engine::Vector3(), STATUS_DEFAULT, true);
  SetRotation(engine::Quaternion::Identity(), true);
  MirelTransform::SetScale(engine::Vector3::One(), true);
}
