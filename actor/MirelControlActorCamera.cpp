// The camera operations of the local player's actor: attention shots of
// the player-control record, the turn towards an attention point after a
// teleport, and the capsule's camera preset.
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "actor/MirelActorManager.h"
#include "actor/MirelActorTransform.h"
#include "actor/MirelControlActor.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "net/connector/records/control.pb.h"
#include "net/session/MirelEnterPacketContext.h"
#include "services/ActorPresentationFace.h"
#include "services/ChatFace.h"
#include "services/InputCameraFace.h"
#include "services/MirelAttentionCameraTarget.h"
#include "services/WorldFace.h"
#include "util/MirelLocation.h"

namespace {

// Passed to GetSocketTransform when a shot follows an actor, so the camera aims at this socket
// rather than at the actor's root.
constexpr int kHeadSocket = 2;            // BodySocketType HEAD
constexpr int kCameraTypeFocus = 1;       // the record's camera_type of a focus shot
constexpr float kFocusPitch = 25.0f;      // degrees
constexpr float kFocusDistance = 10.0f;
// Exclusive limit: a point exactly 55 away is not chosen, because the search compares with a
// strict less-than.
constexpr float kTeleportAttentionRange = 55.0f;
constexpr int kDefaultFocusFlags =
    TYPE_FOCUS_CAMERA_FLAG::ZOOM_IN_TARGET | TYPE_FOCUS_CAMERA_FLAG::MOVE_TO_ME;

engine::Vector3 ClientCoord(const engine::Vector3& server) {
  return MirelLocation::Get(server, MirelLocation::CoordType::Server, "").clientCoord;
}

// Prefers the transform's STATUS_DEFAULT position and falls back to Position() only for an actor
// without a transform.
engine::Vector3 DefaultPosition(const MirelActor& actor) {
  const MirelActorTransform* transform = actor.ActorTransform();
  return transform ? transform->GetStatusPosition(MirelActorTransform::STATUS_DEFAULT) : actor.Position();
}

// Returns a copy, so the caller does not depend on the list that was searched. If two points share
// a uid, the first one wins.
std::optional<MirelAttentionPoint> FindAttention(const std::string& cuid, const std::string& uid) {
  for (MirelAttentionPoint& point : WorldFace::Get().GetAttentionPoints(cuid)) {
    if (point.uid == uid) return point;
  }
  return std::nullopt;
}

// Degrees in 0 to 360.
float Wrap360(float degrees) {
  // fmod keeps the sign of its input, so -90 stays -90 here and needs the added turn to become
  // 270, while 720 becomes 0.
  float d = std::fmod(degrees, 360.0f);
  return d < 0.0f ? d + 360.0f : d;
}

}  // namespace

void MirelControlActor::SetAttentionPoint(const KVNF::PCControlAttention& attention) {
  InputCameraFace& camera = InputCameraFace::Get();
  if (!camera.HasCameraManager() || !Model().IsLoadedBaseModel()) return;
  auto target = std::make_shared<MirelAttentionCameraTarget>();
  // An aid of 0 or less, or one that finds no actor, leaves this null and the record's uid then
  // selects a map point.
  MirelActor* actor = attention.aid() > 0 ? MirelActorManager::GetActor(attention.aid()) : nullptr;
  std::optional<MirelAttentionPoint> point;
  engine::Vector3 targetPoint;
  if (actor) {
    target->TargetTransform = ActorPresentationFace::Get().GetSocketTransform(*actor, kHeadSocket, false);
    targetPoint = DefaultPosition(*actor);
  } else {
    const MirelActorContext::Capsule* capsule = Context().InCapsule();
    point = capsule ? FindAttention(capsule->cuid, attention.uid()) : std::nullopt;
    // Past this line either actor is set or point holds a value. The focus branch below
    // dereferences point on the strength of that.
    if (!point) return;
    targetPoint = ClientCoord(point->pos);
    target->SetTargetPos(targetPoint);
  }
  engine::Vector3 d = targetPoint - DefaultPosition(*this);
  // Standing practically on the target gives no usable direction, so a zero vector replaces the
  // division by a near-zero length.
  d = d.Magnitude() < 0.00001f ? engine::Vector3() : d.Normalized();
  target->InGameOption = attention.ingameoption();
  target->FocusTypeFlag = attention.focuscameraoption() != 0 ? attention.focuscameraoption() : kDefaultFocusFlags;
  if (attention.camera_type() == kCameraTypeFocus) {
    target->CameraType = MirelAttentionCameraTarget::AttentionCameraType::FOCUS;
    if (actor) {
      const engine::Vector3 look = engine::Quaternion::LookRotation(d).EulerAngles();
      // Only the yaw of the look direction is kept for the pose. The pitch is the fixed 25
      // degrees, whatever the height difference to the target.
      const float yaw = Wrap360(look.y);
      target->SetCameraLookRot(engine::Vector3(kFocusPitch, yaw, look.z));
      target->SetCameraPosDir(engine::Quaternion::Euler(kFocusPitch, yaw, 0.0f) * engine::Vector3(0, 0, 1));
      target->SetCameraMoveDist(kFocusDistance);
    } else {
      target->SetCameraLookRot(point->cam_rot);
      // cam_pos is an offset from the target, split here into direction and length. (0, 3, -4) has
      // length 5 and gives the direction (0, -0.6, 0.8) and the distance 5.
      target->SetCameraPosDir(point->cam_pos.Normalized() * -1.0f);
      target->SetCameraMoveDist(point->cam_pos.Magnitude());
    }
    // The explicit conversion to a pointer to const fixes the type that is handed over. A reader
    // using any_cast must name exactly that type.
    camera.SetContentSet(InputCameraFace::CONTENT_SET_KEY_ATTENTION, false,
                         std::shared_ptr<const MirelAttentionCameraTarget>(target), {}, {}, {}, nullptr);
    return;
  }
  float pitch = attention.camera_angle();
  // Turns the upper half of the circle into negative pitch: 350 becomes -10, while 180 stays 180.
  if (pitch > 180.0f) pitch -= 360.0f;
  const float yaw = engine::Quaternion::FromToRotation(engine::Vector3(0, 0, 1), d).EulerAngles().y;
  camera.SetNormalRotateYaw(engine::Vector2(pitch, yaw), attention.speed(), attention.camera_distance(),
                            attention.ingameoption());
}

// Works in client coordinates: the points are converted before measuring, so controlActorPos must
// be a client position too. Without a point of the type in range the yaw is left alone.
void MirelControlActor::OnTeleportArriveCameraAttention(int cameraAttentionType,
                                                        const engine::Vector3& controlActorPos) {
  InputCameraFace& camera = InputCameraFace::Get();
  if (!camera.HasPlay()) return;
  const std::string& cuid = MirelEnterPacketContext::getDefault()->currentLoadCapsuleGUID();
  std::optional<engine::Vector3> nearest;
  float best = kTeleportAttentionRange;
  for (const MirelAttentionPoint& point : WorldFace::Get().GetAttentionPoints(cuid)) {
    if (point.a_type != cameraAttentionType) continue;
    const engine::Vector3 at = ClientCoord(point.pos);
    const float distance = engine::Vector3::Distance(at, controlActorPos);
    // best starts as the range limit and shrinks with each hit, so one comparison checks both
    // range and nearness. On equal distances the earlier point stays.
    if (distance < best) {
      best = distance;
      nearest = at;
    }
  }
  if (!nearest) return;
  const engine::Vector3 toward = *nearest - controlActorPos;
  // With x before z the angle is measured from +z towards +x: an offset of (10, 0, 10) gives 45,
  // and (-10, 0, 0) gives -90, wrapped to 270.
  camera.SetInitYaw(Wrap360(std::atan2(toward.x, toward.z) * engine::Mathf::Rad2Deg));
}

void MirelControlActor::SetCapsulePresetCamera() {
  const MirelActorContext::Capsule* capsule = Context().InCapsule();
  if (!capsule) return;
  const std::optional<int> preset = WorldFace::Get().FindLoadedCapsuleCameraPreset(capsule->cuid);
  // A capsule without a preset, or with one below 1, uses the normal in-game set.
  const int key = preset && *preset >= 1 ? *preset : InputCameraFace::CONTENT_SET_KEY_INGAME;
  InputCameraFace& camera = InputCameraFace::Get();
  // Setting the active set again is skipped, but the chat's camera image is refreshed in either
  // case.
  if (!camera.IsIngameContentsSetKey(key)) camera.SetContentSet(key, false);
  ChatFace::Get().UpdateChangeCameraModeImage();
}
