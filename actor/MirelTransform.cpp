/*
 * Keeps an actor's position, rotation and scale as its own values and writes them to the engine
 * transforms, at once or in the next UpdateManual. Setters either store a value outright or start
 * a gradual change, which the three step methods advance each frame. The type fields hold the
 * current mode, so a later setter replaces a change that is still running. The isApply flags mark
 * values still to be written, and ApplyTransform writes them after the steps.
 */
#include "actor/MirelTransform.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace {

// Guards the per-status position array: outside this range a read gives the zero vector and a
// write is dropped.
bool InRange(int status) { return status >= 0 && status < MirelTransform::kStatusCount; }

engine::Quaternion LookAlong(const engine::Vector3& dir) {
  return engine::Quaternion::LookRotation(dir, engine::Vector3::Up());
}

}  // namespace

void MirelTransform::Awake() { SetTargetTransform(transform()); }

void MirelTransform::SetTargetTransform(engine::Transform* t) {
  moveTransform_ = t;
  rotationTransform_ = t;
  scaleTransform_ = t;
}

void MirelTransform::SetStatus(int status) {
  if (status == status_) return;
  // Must change before SetPosition, which moves the actor only for the current status. The actor
  // stays where it is, and its position overwrites the one stored for the new status.
  status_ = status;
  SetPosition(position_, status, true);
}

engine::Vector3 MirelTransform::GetStatusPosition(int state) const {
  return InRange(state) ? statusPosition_[static_cast<std::size_t>(state)] : engine::Vector3();
}

void MirelTransform::SetPosition(const engine::Vector3& value, int status, bool applyImmediate) {
  // Another status only has its stored position changed: with status_ 0, a call for status 1 fills
  // slot 1 and the actor does not move.
  if (status == status_) {
    position_ = value;
    if (applyImmediate) {
      WritePositionNow();
    } else {
      isApplyPosition_ = true;
    }
    moveType_ = ApplyType::IMMEDIATELY;
  }
  if (InRange(status)) statusPosition_[static_cast<std::size_t>(status)] = value;
}

void MirelTransform::AddPosition(const engine::Vector3& value, int status, bool applyImmediate) {
  // Moves the actor whatever status is passed; the status only picks the stored position that gets
  // the same offset.
  position_ += value;
  if (applyImmediate) {
    WritePositionNow();
  } else {
    isApplyPosition_ = true;
  }
  if (InRange(status)) statusPosition_[static_cast<std::size_t>(status)] += value;
  moveType_ = ApplyType::IMMEDIATELY;
}

void MirelTransform::SetPositionSlerp(const engine::Vector3& value, int) {
  targetPosition_ = value;
  moveType_ = ApplyType::SLERP;
}

void MirelTransform::SetLocalPosition(const engine::Vector3& value) {
  localPosition_ = value;
  // Goes to the component's own transform, not to the target set by SetTargetTransform, and leaves
  // position_ as it is.
  transform()->SetLocalPosition(value);
}

void MirelTransform::SetScale(const engine::Vector3& value, bool applyImmediate) {
  scaleType_ = ApplyType::IMMEDIATELY;
  scale_ = value;
  if (applyImmediate && scaleTransform_) {
    scaleTransform_->SetLocalScale(scale_);
  } else {
    // Also reached when an immediate write has no target, so the scale waits for ApplyTransform.
    isApplyScale_ = true;
  }
}

void MirelTransform::SetScaleTime(const engine::Vector3& value, float time) {
  curScaleTime_ = 0.0f;
  targetScaleTime_ = time;
  // Starts from the scale reached so far, so a call in the middle of a change goes on without a
  // jump.
  fromScale_ = scale_;
  targetScale_ = value;
  scaleType_ = ApplyType::TIME;
}

// The rotation is written at once whatever the second argument says, and a turn in progress ends.
void MirelTransform::SetRotation(const engine::Quaternion& rotation, bool) {
  rotation_ = rotation;
  rotationType_ = ApplyType::IMMEDIATELY;
  WriteRotationNow();
}

void MirelTransform::SetLocalRotation(const engine::Quaternion& rotation) {
  localRotation_ = rotation;
  if (rotationTransform_) rotationTransform_->SetLocalRotation(rotation);
}

void MirelTransform::SetRotationDegree(float degree, bool applyImmediate) {
  SetRotation(engine::Quaternion::Euler(0.0f, degree, 0.0f), applyImmediate);
}

void MirelTransform::SetRotationDir(const engine::Vector3& dir) {
  // A zero vector has no direction to look along, so the rotation stays.
  if (dir.SqrMagnitude() <= 0.0f) return;
  SetRotation(LookAlong(dir), true);
}

void MirelTransform::SetRotationDirTo(const engine::Vector3& targetPosition) {
  const engine::Vector3 from = transform() ? transform()->position() : position_;
  SetRotationDir(targetPosition - from);
}

// Jumps straight to the end of the last gradual turn.
void MirelTransform::RevertLerpTargetRotation() { SetRotation(targetRotation_, true); }

void MirelTransform::SetRotationSlerp(const engine::Quaternion& rotation, float speed) {
  fromRotation_ = rotation_;
  curRotationTime_ = 0.0f;
  targetRotation_ = rotation;
  rotationSpeed_ = speed;
  rotationType_ = ApplyType::SLERP;
}

void MirelTransform::SetRotationDirSlerp(const engine::Vector3& rotationDir, float speed) {
  // Height is dropped so the actor turns without tilting; a purely vertical direction is ignored.
  const engine::Vector3 flat(rotationDir.x, 0.0f, rotationDir.z);
  if (flat.SqrMagnitude() <= 0.0f) return;
  SetRotationSlerp(LookAlong(flat), speed);
}

void MirelTransform::SetRotationDegreeSlerp(float degree, float speed) {
  SetRotationDirSlerp(engine::Quaternion::Euler(0.0f, degree, 0.0f) * engine::Vector3::Forward(), speed);
}

void MirelTransform::SetRoatationToTargetSlerp(const engine::Vector3& from, const engine::Vector3& target,
                                               float speed) {
  // Within 0.1 units of the target the current rotation or turn is left alone.
  if (engine::Vector3::Distance(from, target) > 0.1f) SetRotationDirSlerp(target - from, speed);
}

void MirelTransform::SetRotationValues(const engine::Quaternion& targetRotation, float targetRotationTime,
                                       float rotationSpeed, int rotationType) {
  fromRotation_ = rotation_;
  targetRotation_ = targetRotation;
  targetRotationTime_ = targetRotationTime;
  rotationSpeed_ = rotationSpeed;
  rotationType_ = rotationType;
}

void MirelTransform::UpdateManual(float deltaTime) {
  PositionStep(deltaTime);
  RotationStep(deltaTime);
  ScaleStep(deltaTime);
  // Comes last so that a scale computed by ScaleStep, which only sets its flag, reaches the engine
  // in the same frame.
  ApplyTransform();
}

void MirelTransform::PositionStep(float deltaTime) {
  if (moveType_ != ApplyType::SLERP || !moveTransform_) return;
  // Covers the share deltaTime of what is left, from where the transform really is: a frame of
  // 0.02 seconds closes 2 percent. The approach slows near the target.
  const engine::Vector3 next =
      engine::Vector3::Slerp(moveTransform_->position(), targetPosition_, std::clamp(deltaTime, 0.0f, 1.0f));
  SetPosition(next, 0, true);
  moveType_ = ApplyType::SLERP;  // the follow goes on until another setter ends it
}

void MirelTransform::RotationStep(float deltaTime) {
  if (rotationType_ == ApplyType::TIME) {
    curRotationTime_ += deltaTime;
    // 0.5 of 2 seconds gives 0.25; a time of 0 or less finishes in the first step.
    const float t = targetRotationTime_ > 0.0f ? std::min(curRotationTime_ / targetRotationTime_, 1.0f) : 1.0f;
    // Blending the components shortens the quaternion, so it is brought back to unit length.
    rotation_ = engine::Quaternion::Lerp(fromRotation_, targetRotation_, t).Normalized();
    WriteRotationNow();
    if (t >= 1.0f) rotationType_ = ApplyType::IMMEDIATELY;
  } else if (rotationType_ == ApplyType::SLERP) {
    // Speed 1 and 0.02 seconds turn 0.2 of the remaining angle; the cap of 1 prevents overshoot.
    // This mode does not end by itself but keeps holding the target until another setter changes
    // it.
    rotation_ = engine::Quaternion::Slerp(rotation_, targetRotation_, std::min(rotationSpeed_ * 10.0f * deltaTime, 1.0f));
    WriteRotationNow();
  }
}

void MirelTransform::ScaleStep(float deltaTime) {
  if (scaleType_ != ApplyType::TIME) return;
  curScaleTime_ += deltaTime;
  float t = targetScaleTime_ > 0.0f ? std::min(curScaleTime_ / targetScaleTime_, 1.0f) : 1.0f;
  // Together with the cap above this keeps t within 0 to 1, even if the elapsed time is negative.
  t = std::max(t, 0.0f);
  scale_ = fromScale_ + (targetScale_ - fromScale_) * t;
  isApplyScale_ = true;
  if (t >= 1.0f) scaleType_ = ApplyType::IMMEDIATELY;
}

void MirelTransform::ApplyTransform() {
  // Without a move target nothing is written and the flags stay set for a later update.
  if (!moveTransform_) return;
  if (isApplyPosition_) moveTransform_->SetPosition(position_);
  if (isApplyRotation_ && rotationTransform_) rotationTransform_->SetRotation(rotation_);
  if (isApplyScale_ && scaleTransform_) scaleTransform_->SetLocalScale(scale_);
  isApplyPosition_ = isApplyRotation_ = isApplyScale_ = false;
}

void MirelTransform::WritePositionNow() {
  if (moveTransform_) moveTransform_->SetPosition(position_);
  // The value is current now, so ApplyTransform need not write it again.
  isApplyPosition_ = false;
}

void MirelTransform::WriteRotationNow() {
  if (rotationTransform_) rotationTransform_->SetRotation(rotation_);
  isApplyRotation_ = false;
}
