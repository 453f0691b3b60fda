/*
 * Gives a virtual camera its lens when it is enabled and its pose when a transition to it begins.
 * OnEnable touches the field of view alone, while OnTransitionFromCamera asks StartingPose for a
 * pose and writes it to the transform only when one is returned. StartingPose reads that pose from
 * world data, the cut-scene timeline or the camera manager, depending on _positionType. RigCamera
 * serves both entry points: as a source for the lens in the first and as a precondition in the
 * second.
 */
#include "input/camera/MirelVirtualCameraCameraExtension.h"

#include <optional>
#include <string>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "input/camera/MirelCamera.h"
#include "input/camera/MirelCameraManager.h"
#include "input/camera/MirelCameraState.h"
#include "input/camera/MirelMainVirtualCamera.h"
#include "input/cutscene/MirelVirtualCameraTimeLine.h"
#include "net/session/MirelEnterPacketContext.h"
#include "services/ActorsFace.h"
#include "services/WorldFace.h"
#include "util/MirelLocation.h"

namespace {

constexpr const char* kTag = "Camera";
constexpr int kAttentionAreaCamera = 4;  // CameraAttentionType AREA_CAMERA

// Follows manager, game camera and rig in turn and gives null as soon as one link is absent, so
// callers test a single pointer.
engine::VirtualCamera* RigCamera() {
  MirelCameraManager* manager = MirelCameraManager::GetDefault();
  MirelCamera* camera = manager ? manager->GameCamera() : nullptr;
  MirelMainVirtualCamera* rig = camera ? camera->MainVirtualCamera() : nullptr;
  return rig ? rig->VirtualCamera() : nullptr;
}

// The nearest area camera of the capsule being loaded that holds the
// player's position, as the capsule manager chooses it.
std::optional<MirelAttentionPoint> NearestAreaCamera(const engine::Vector3& playerPosition) {
  const std::string& cuid = MirelEnterPacketContext::getDefault()->currentLoadCapsuleGUID();
  std::optional<MirelAttentionPoint> best;
  // Also an upper limit: a point this far away or farther is not chosen, however large its
  // detectRange.
  float bestDistance = 99999.0f;
  for (const MirelAttentionPoint& point : WorldFace::Get().GetAttentionPoints(cuid)) {
    if (point.a_type != kAttentionAreaCamera) continue;
    // Points are stored in server coordinates, so each is converted before it is measured against
    // the player's client position.
    const engine::Vector3 at = MirelLocation::Get(point.pos, MirelLocation::CoordType::Server, "").clientCoord;
    const float d = engine::Vector3::Distance(at, playerPosition);
    // Both tests are strict: a player exactly at detectRange is outside, and of two equally near
    // points the earlier one stays. With distances 20 and 2 and ranges 5 and 50, only the second
    // point qualifies.
    if (d < bestDistance && d < point.detectRange) {
      best = point;
      bestDistance = d;
    }
  }
  return best;
}

}  // namespace

void MirelVirtualCameraCameraExtension::OnEnable() {
  engine::VirtualCamera* vcam = sceneObject()->GetComponent<engine::VirtualCamera>();
  if (!vcam) {
    engine::Log::Error(kTag, "{}", kNoCameraError);
    return;
  }
  // The manager is needed even for a camera with its own _fov; without it the lens keeps its value
  // although isApplyFov is set.
  if (!MirelCameraManager::GetDefault()) return;
  if (isApplyFov) {
    vcam->lens().fieldOfView = _fov;
  } else if (engine::VirtualCamera* main = RigCamera()) {
    vcam->lens().fieldOfView = main->lens().fieldOfView;
  }
}

bool MirelVirtualCameraCameraExtension::OnTransitionFromCamera(engine::VirtualCamera& vcam,
                                                               engine::VirtualCamera* /*fromCam*/,
                                                               const engine::Vector3& /*worldUp*/,
                                                               float /*deltaTime*/) {
  // A rig camera implies a manager and a game camera, and StartingPose relies on this: it uses the
  // manager without a check of its own.
  if (!RigCamera()) return false;
  engine::Vector3 position;
  engine::Quaternion rotation = engine::Quaternion::Identity();
  // On false the two locals are dropped and the transform is kept, but a look-at target that
  // StartingPose has cleared stays cleared.
  if (!StartingPose(vcam, position, rotation)) return false;
  vcam.transform()->SetPositionAndRotation(position, rotation);
  return false;
}

bool MirelVirtualCameraCameraExtension::StartingPose(engine::VirtualCamera& vcam, engine::Vector3& position,
                                                     engine::Quaternion& rotation) const {
  MirelCameraManager* manager = MirelCameraManager::GetDefault();
  switch (_positionType) {
    case CameraPositionType::AREA_CAMERA: {
      ActorsFace& actors = ActorsFace::Get();
      // Leaves before the look-at target is cleared, so without a control actor the camera keeps
      // its target as well as its pose.
      if (!actors.HasControlActor()) return false;
      const std::optional<MirelAttentionPoint> area = NearestAreaCamera(actors.Position(actors.ControlActorId()));
      vcam.SetLookAt(nullptr);
      // Without an area camera here the camera stays where it is.
      if (!area) return false;
      // cam_pos is added after the conversion, so it counts as an offset in client coordinates,
      // and it is not turned by the point's rot.
      position = MirelLocation::Get(area->pos, MirelLocation::CoordType::Server, "").clientCoord + area->cam_pos;
      // The point's own rot turns the camera about the vertical axis only: cam_rot (20, 30, 0)
      // with rot 15 gives Euler(20, 45, 0).
      rotation = engine::Quaternion::Euler(area->cam_rot.x, area->cam_rot.y + area->rot, area->cam_rot.z);
      return true;
    }
    case CameraPositionType::ACTIVED_CAMERA: {
      const MirelVirtualCameraTimeLine* player =
          MirelVirtualCameraTimeLine::IsDefault() ? MirelVirtualCameraTimeLine::getDefault() : nullptr;
      if (engine::VirtualCamera* actived = player ? player->ActivedVirtualCamera() : nullptr) {
        position = actived->transform()->position();
        rotation = actived->transform()->rotation();
      } else if (MirelCamera* game = manager->GameCamera()) {
        // The game camera's rendered position and its stored rotation (the one
        // its states and cut scenes set), not the rotation drawn this frame.
        position = game->GetCurPosition();
        rotation = game->Rotation();
      }
      vcam.SetLookAt(nullptr);
      return true;
    }
    case CameraPositionType::INGAME_CAMERA: {
      if (MirelCameraState* state = manager->InGameCameraState()) state->GetForceCalculatePositionAndRotation(position, rotation);
      vcam.SetLookAt(nullptr);
      // Replaces the field of view chosen in OnEnable, even one that came from _fov.
      if (MirelCamera* game = manager->GameCamera()) vcam.lens().fieldOfView = game->FieldOfView();
      return true;
    }
    // DEFAULT ends here, with transform, look-at target and lens untouched.
    default:
      return false;
  }
}
