#include "input/camera/MirelCameraCollisionCorrect.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Ray.h"
#include "engine/physics/BoxCollider.h"
#include "net/session/MirelEnterPacketContext.h"
#include "services/ActorsFace.h"
#include "services/PrivateLandFace.h"
#include "services/WorldFace.h"
#include "util/MirelUtil.h"

void MirelCameraCollisionCorrect::Reset() {
  _heightFixPosition = 0.0f;
  _obstacleFixPosition = engine::Vector3();
  _heightFixPitch = engine::Quaternion::Identity();
}

std::optional<engine::Vector3> MirelCameraCollisionCorrect::CenterSocket() const {
  ActorsFace& actors = ActorsFace::Get();
  if (!actors.HasControlActor()) return std::nullopt;
  return actors.CenterSocketPosition(actors.ControlActorId());
}

void MirelCameraCollisionCorrect::UpdateFixHeight(const engine::Vector3& cameraPosition, bool isDistanceZoomMode,
                                                  float dt) {
  const float length = isDistanceZoomMode ? 15.0f : 11.0f;
  engine::Vector3 hit;
  std::string tag;
  const float k = engine::Mathf::Clamp01(40.0f * dt);
  if (MirelUtil::RaycastWalkableGround(hit, tag, cameraPosition, length, 10.0f)) {
    _collisionPosition = hit;
    _heightFixPosition += ((hit.y + 1.0f - cameraPosition.y) - _heightFixPosition) * k;
    _isCollisionBottom = true;
  } else if (!isDistanceZoomMode) {
    _isCollisionBottom = false;
    _collisionPosition.y = std::numeric_limits<float>::max();
    _heightFixPosition += (0.0f - _heightFixPosition) * k;
  }
}

void MirelCameraCollisionCorrect::UpdateObstacleFixPosition(const engine::Vector3& cameraPosition) {
  _obstacleFixPosition = engine::Vector3();
  if (MirelEnterPacketContext::getDefault()->IsRequesting()) return;
  ActorsFace& actors = ActorsFace::Get();
  const std::optional<engine::Vector3> centre = CenterSocket();
  if (!centre || !actors.IsControlActorValidationCapsule()) return;
  const engine::Vector3 s = *centre;
  const engine::Vector3 toCamera = cameraPosition - s;
  const float maxDistance = toCamera.Magnitude();
  const engine::Vector3 dir = maxDistance > 1e-5f ? toCamera / maxDistance : engine::Vector3();
  if (dir.Magnitude() < 0.01f) return;
  // The nearest obstacle on the line of sight decides, and the camera stops
  // in front of it, on the character's side.
  // On private land the view's obstacles stand in for the capsule's, and
  // none count while the land is being edited.
  PrivateLandFace& land = PrivateLandFace::Get();
  const bool onLand = land.IsPrivateLandEnter();
  if (onLand && land.IsEditing()) return;
  const std::vector<const engine::Transform*> obstacles =
      onLand ? land.CameraObstacles() : WorldFace::Get().CameraObstacles();
  float nearest = std::numeric_limits<float>::max();
  for (const engine::Transform* obstacle : obstacles) {
    if (!obstacle) continue;
    if ((obstacle->position() - s).SqrMagnitude() > kObstacleRangeSqr) continue;
    const auto* box = obstacle->sceneObject()->GetComponent<engine::BoxCollider>();
    if (!box || !box->enabled()) continue;
    float distance = 0.0f;
    if (!box->bounds().IntersectRay(engine::Ray(s, dir), distance) || distance > maxDistance) continue;
    if (distance >= nearest) continue;
    nearest = distance;
    const engine::Vector3 hitPoint = s + dir * distance;
    _obstacleFixPosition = (hitPoint - cameraPosition) - dir * kObstacleGap;
  }
}

void MirelCameraCollisionCorrect::UpdateFixHeightPitch(const engine::Vector3& cameraPosition,
                                                       const engine::Quaternion& cameraRotation, float dt) {
  engine::Quaternion target = engine::Quaternion::Identity();
  float rate = 15.0f;
  const std::optional<engine::Vector3> centre = CenterSocket();
  if (_isCollisionBottom && centre) {
    const engine::Vector3 look = *centre - cameraPosition;
    if (look.SqrMagnitude() > 1e-10f) {
      target = engine::Quaternion::Inverse(cameraRotation) * engine::Quaternion::LookRotation(look.Normalized());
      rate = 100.0f;
    }
  }
  _heightFixPitch = engine::Quaternion::Slerp(_heightFixPitch, target, dt * rate);
}
