#pragma once

#include <functional>
#include <string>
#include <vector>

#include "actor/MirelTransform.h"
#include "engine/core/Ref.h"
#include "services/PathGuiderData.h"

namespace engine {
class CapsuleCollider;
class CharacterController;
}  // namespace engine

class MirelActor;

// The movement component of every actor: walks way points from the
// capsule's navigation mesh fitted to the server's arrival time, snaps the
// actor when the server's position drifts too far, lets the local player
// walk ahead of the server through its character controller, glides to a
// fixed position, follows the mesh's ground height and keeps server
// positions aside while the actor is in a cut scene, an abnormal state or a
// portal jump.
class MirelActorTransform final : public MirelTransform {
 public:
  static constexpr int STATUS_DEFAULT = 0;
  static constexpr int STATUS_ABNORMAL = 1;
  static constexpr int STATUS_CUTSCENE = 2;
  static constexpr int STATUS_PORTAL_JUMP = 3;
  static constexpr float kGravity = -9.81f;
  static constexpr float kToTargetYawSnap = 35.0f;

  using OnCompletedMoveToTarget = std::function<void()>;
  OnCompletedMoveToTarget onCompletedMoveToTarget;
  // The cut-scene navigation move that takes over at a marked way point.
  std::function<void(const std::vector<PathGuiderData>&, float)> onCutNaviMove;

  void SetStatus(int status) override;
  void SetNaviPosition(engine::Vector3 value, bool applyImmediate);
  void CancelMove() { wayPoints_.clear(); }
  bool IsMoving() const { return !wayPoints_.empty(); }
  const std::vector<PathGuiderData>& WayPoints() const { return wayPoints_; }
  bool IsMovingAhead() const { return isMoveAhead_; }
  bool IsEnable() const { return enable; }
  const engine::Vector3& MoveDirection() const { return curMoveDir_; }
  void SetMoveDirection(const engine::Vector3& dir) { curMoveDir_ = dir; }
  float BoundRadius() const { return boundRadius_; }
  void SetBoundRadius(float r) { boundRadius_ = r; }
  float ToTargetYaw() const { return toTargetYaw_; }
  // Nothing without a game camera; a yaw within 35 degrees of the camera's
  // keeps the camera's, so the auto camera does not chase small turns.
  void SetToTargetYaw(float yaw);

  // The capsule the actor stands in (empty for none) and where it stood.
  const std::string& CurrentCapsule() const { return currentCapsule_; }
  void SetCurrentCapsule(const std::string& cuid, const engine::Vector3& capsulePosition = {});
  // The capsule moved: the actor moves with it.
  void ApplyChangeCapsulePosition(const engine::Vector3& capsulePosition);

  engine::CharacterController* MoveController() const { return controller_.Get(); }
  void SetMoveController(engine::CharacterController* controller);
  engine::CapsuleCollider* ActorCollider() const { return capsuleCollider_; }
  void SetActorCollider(engine::CapsuleCollider* collider);
  bool EnableCapsuleCollider() const { return enableCapsuleCollider_; }
  void SetEnableCapsuleCollider(bool value);
  void SetScale(float value, bool anim);
  void RefreshControllerScale(float scale);

  void UpdateActorTransform(float deltaTime);
  void UpdateFixMove();
  bool SetFixMoveTarget(const engine::Vector3& target);
  void EnableFixMove(const engine::Vector3& target);
  void DisableFixMove() { isFixPosition_ = false; }
  bool IsFixMove() const { return isFixPosition_; }
  bool SetForceFixPosition(engine::Vector3 targetPos, float dist, bool bIgnoreY);
  void SetMoveDeltaStartTime();
  // A path from the capsule's navigation mesh (arrival time in ms).
  bool SetMoveTarget(const engine::Vector3& client_current_coord, const engine::Vector3& target, float minDist,
                     float moveSpeed, float arriveTime);
  // Given way points (none keeps the current ones).
  bool SetMoveTarget(const std::vector<PathGuiderData>* lstParamWayPoint, const engine::Vector3& client_current_coord,
                     float moveSpeed, float arriveTime);
  float GetDistanceFromWaypoint() const;
  bool IsCutNaviMoving() const;
  // One walk step; true when the walk is over.
  bool UpdateMove(MirelActor* actor, bool onLeaveState);
  // The arc move of skill moves; true when done.
  bool UpdateMove(const engine::Vector3& start, const engine::Vector3& target, float start_height, float high_height,
                  float org_arrive_time, float remainTime);
  bool IsCharacterControlMoving(const MirelActor* actor) const;
  float MoveSpeed() const { return moveSpeed_; }
  void Reset();

  bool enable = true;
  bool isControlActor = false;

 private:
  void Move(const engine::Vector3& motion, bool isController);
  bool PrepareWalk(const engine::Vector3& client_current_coord, float moveSpeed, float arriveTime, bool aheadAtZero);
  void OfflineStep();
  void RefreshToTargetYaw();

  std::vector<PathGuiderData> wayPoints_;
  engine::Ref<engine::CharacterController> controller_;
  engine::CapsuleCollider* capsuleCollider_ = nullptr;
  bool enableCapsuleCollider_ = false;
  engine::Vector3 fixPosition_;
  bool isFixPosition_ = false;
  bool isMoveAhead_ = false;
  float boundRadius_ = 1.0f;
  float moveSpeed_ = 0.0f;
  float originMoveSpeed_ = 0.0f;
  engine::Vector3 curMoveDir_ = engine::Vector3::Forward();
  float minDist_ = 0.0f;
  float remainDeltaTime_ = 0.0f;
  float movePrevDeltaTime_ = 0.0f;
  std::string currentCapsule_;
  engine::Vector3 curCapsulePos_;
  float toTargetYaw_ = 0.0f;
  engine::Vector3 controllerOrgCenter_{0.0f, 1.12f, 0.0f};
  float controllerOrgRadius_ = 0.5f;
  float controllerOrgHeight_ = 2.0f;
  MirelActor* ownerActor_ = nullptr;
};
