#pragma once

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

// A mirror of the position, rotation and scale of up to three engine
// transforms (the one that moves, the one that turns, the one that
// scales): the stored values are the authority, position and scale writes
// are batched into one write per frame (ApplyTransform) unless asked for at
// once, rotations run timed or smoothed, scaling timed, and one position is
// remembered per placement status.
class MirelTransform : public engine::Behaviour {
 public:
  // How position, rotation and scale change over time.
  struct ApplyType {
    static constexpr int TIME = 0;
    static constexpr int IMMEDIATELY = 1;
    static constexpr int SLERP = 2;
  };
  static constexpr int kStatusCount = 20;

  void SetTargetTransform(engine::Transform* t);
  void SetMoveTransform(engine::Transform* t) { moveTransform_ = t; }
  void SetRotationTransform(engine::Transform* t) { rotationTransform_ = t; }
  void SetScaleTransform(engine::Transform* t) { scaleTransform_ = t; }
  engine::Transform* CachedTransform() const { return moveTransform_; }

  virtual void SetStatus(int status);
  int Status() const { return status_; }
  virtual engine::Vector3 GetCurPosition() const { return position_; }
  // The remembered position of a status slot (the origin for a slot out of range).
  engine::Vector3 GetStatusPosition(int state) const;
  virtual void SetPosition(const engine::Vector3& value, int status, bool applyImmediate);
  virtual void AddPosition(const engine::Vector3& value, int status, bool applyImmediate);
  void SetPositionSlerp(const engine::Vector3& value, int status);
  void SetLocalPosition(const engine::Vector3& value);
  const engine::Vector3& LocalPosition() const { return localPosition_; }

  const engine::Vector3& Scale() const { return scale_; }
  void SetScale(const engine::Vector3& value, bool applyImmediate);
  void SetScaleTime(const engine::Vector3& value, float time);

  const engine::Quaternion& Rotation() const { return rotation_; }
  const engine::Quaternion& LocalRotation() const { return localRotation_; }
  virtual void SetRotation(const engine::Quaternion& rotation, bool applyImmediate);
  void SetLocalRotation(const engine::Quaternion& rotation);
  void SetRotationDegree(float degree, bool applyImmediate);
  void SetRotationDir(const engine::Vector3& dir);
  void SetRotationDirTo(const engine::Vector3& targetPosition);
  void RevertLerpTargetRotation();
  void SetRotationSlerp(const engine::Quaternion& rotation, float speed);
  void SetRotationDirSlerp(const engine::Vector3& rotationDir, float speed);
  void SetRotationDegreeSlerp(float degree, float speed);
  void SetRoatationToTargetSlerp(const engine::Vector3& from, const engine::Vector3& target, float speed);
  void SetRotationValues(const engine::Quaternion& targetRotation, float targetRotationTime, float rotationSpeed,
                         int rotationType);
  int RotationType() const { return rotationType_; }
  int MoveType() const { return moveType_; }

  const engine::Vector3& OriginEulerRotation() const { return originEulerRotation_; }
  void SetOriginEulerRotation(const engine::Vector3& degrees) { originEulerRotation_ = degrees; }

  // One frame: position, rotation and scale steps, then ApplyTransform.
  void UpdateManual(float deltaTime);
  void ApplyTransform();

 protected:
  void Awake() override;
  void StoreStatusDirect(int status) { status_ = status; }
  void WritePositionNow();

  engine::Vector3 position_;

 private:
  void PositionStep(float deltaTime);
  void RotationStep(float deltaTime);
  void ScaleStep(float deltaTime);
  void WriteRotationNow();

  // Weak: the transforms may sit on other objects (the game camera moves
  // its rig's), which can go before this component does.
  engine::Ref<engine::Transform> moveTransform_;
  engine::Ref<engine::Transform> rotationTransform_;
  engine::Ref<engine::Transform> scaleTransform_;
  bool isApplyPosition_ = false;
  bool isApplyRotation_ = false;
  bool isApplyScale_ = false;
  engine::Vector3 localPosition_;
  engine::Vector3 scale_ = engine::Vector3::One();
  engine::Quaternion localRotation_ = engine::Quaternion::Identity();
  engine::Quaternion rotation_ = engine::Quaternion::Identity();
  int moveType_ = ApplyType::IMMEDIATELY;
  int rotationType_ = ApplyType::IMMEDIATELY;
  int scaleType_ = ApplyType::IMMEDIATELY;
  float rotationSpeed_ = 0.0f;
  float curRotationTime_ = 0.0f;
  float targetRotationTime_ = 0.0f;
  engine::Quaternion fromRotation_ = engine::Quaternion::Identity();
  engine::Quaternion targetRotation_ = engine::Quaternion::Identity();
  engine::Vector3 originEulerRotation_;
  engine::Vector3 targetPosition_;
  float curScaleTime_ = 0.0f;
  float targetScaleTime_ = 0.0f;
  engine::Vector3 fromScale_ = engine::Vector3::One();
  engine::Vector3 targetScale_ = engine::Vector3::One();
  std::array<engine::Vector3, kStatusCount> statusPosition_{};
  int status_ = 0;
};
