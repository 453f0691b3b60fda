/*
 * Computes three camera corrections and keeps them as members for the caller to read back: a
 * vertical lift, an obstacle offset and a rotation. The lift and the rotation ease toward their
 * targets over several frames, while the obstacle offset is rebuilt from zero on every call. The
 * ground test in UpdateFixHeight also sets the contact flag that UpdateFixHeightPitch reads, so
 * the height step has to come first for the rotation to use this frame's contact.
 */
#include "input/camera/MirelCameraCollisionCorrect.h"

#include <algorithm>
#include <limits>
#include <vector>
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

// Asked each time rather than cached until the next reset: a socket that
// is missing while the player's model still loads would otherwise keep
// the correction off for the whole camera state.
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
  // Share of the remaining gap closed in this call: a dt of 0.01 gives 0.4, and from 0.025 upward
  // the clamp holds it at 1, so a long frame lands on the target instead of overshooting.
  const float k = engine::Mathf::Clamp01(40.0f * dt);
  if (MirelUtil::RaycastWalkableGround(hit, tag, cameraPosition, length, 10.0f)) {
    _collisionPosition = hit;
    // The target height is 1 unit above the hit: with the camera at y 5 and ground at 4.6 the lift
    // heads for 0.6.
    _heightFixPosition += ((hit.y + 1.0f - cameraPosition.y) - _heightFixPosition) * k;
    _isCollisionBottom = true;
  } else if (!isDistanceZoomMode) {
    // Only outside distance zoom does a miss end the contact and ease the lift back to zero; in
    // zoom mode a miss keeps the last flag and lift.
    _isCollisionBottom = false;
    _collisionPosition.y = std::numeric_limits<float>::max();
    _heightFixPosition += (0.0f - _heightFixPosition) * k;
  }
}

void MirelCameraCollisionCorrect::UpdateObstacleFixPosition(const engine::Vector3& cameraPosition) {
  // Cleared first, so that each early return below means no offset.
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
  // On private land the view's obstacles stand in for the capsule's, and
  // none count while the land is being edited.
  PrivateLandFace& land = PrivateLandFace::Get();
  const bool onLand = land.IsPrivateLandEnter();
  if (onLand && land.IsEditing()) return;
  const std::vector<const engine::Transform*> obstacles =
      onLand ? land.CameraObstacles() : WorldFace::Get().CameraObstacles();
  // The first box on the line of sight, in the list's order, decides: the
  // camera goes a little past the point where the line enters it.
  for (const engine::Transform* obstacle : obstacles) {
    if (!obstacle) continue;
    const auto* box = obstacle->sceneObject()->GetComponent<engine::BoxCollider>();
    if (!box || !box->enabled()) continue;
    // Squared lengths are compared, so 200 stands for about 14.1 units between the centre and the
    // obstacle's position.
    if ((obstacle->position() - s).SqrMagnitude() > kObstacleRangeSqr) continue;
    float distance = 0.0f;
    engine::Vector3 normal;
    if (!box->Cast(s, dir, maxDistance, 0.0f, distance, normal)) continue;
    const engine::Vector3 hitPoint = s + dir * distance;
    const engine::Vector3 away = hitPoint - s;
    const float awayLength = away.Magnitude();
    const engine::Vector3 awayDir = awayLength > 1e-5f ? away / awayLength : engine::Vector3();
    // With the centre at 0, the camera at 10 and the hit at 6 along the line, the offset is -4 +
    // 0.93 = -3.07, which puts the camera at 6.93.
    _obstacleFixPosition = (hitPoint - cameraPosition) + awayDir * kObstacleGap;
    return;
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
      // The rotation is relative to the camera's own: cameraRotation multiplied by this target
      // gives the rotation that looks at the centre.
      target = engine::Quaternion::Inverse(cameraRotation) * engine::Quaternion::LookRotation(look.Normalized());
      rate = 100.0f;
    }
  }
  // With a dt of 0.005 the factor is 0.5 during ground contact, but 0.075 when easing back to
  // identity.
  _heightFixPitch = engine::Quaternion::Slerp(_heightFixPitch, target, dt * rate);
}
