/*
 * Drives the game camera while the world map is open and forwards touch input to the map.
 * SetBlendValues computes the opening's start and end poses, remembers the camera's position and
 * takes over the fog; OnEnd puts the position back and releases the fog, so the two form a pair.
 * OnStart records a separate pose, which OnCalculateCameraTransform then returns unchanged on each
 * call.
 */
#include "input/camera/MirelWorldmapCameraState.h"

#include <optional>

#include "engine/camera/Camera.h"
#include "engine/core/Transform.h"
#include "input/camera/CameraMode.h"
#include "input/camera/MirelCamera.h"
#include "input/camera/MirelMainVirtualCamera.h"
#include "services/ActorsFace.h"
#include "services/ClientCoreFace.h"
#include "services/WorldFace.h"
#include "services/WorldMapFace.h"

namespace {

engine::Transform* RenderedCamera() {
  MirelCamera* camera = MirelCamera::TryGetGameCamera();
  engine::Camera* main = camera ? camera->MainCamera() : nullptr;
  return main ? main->transform() : nullptr;
}

// A zero vector has no direction to look along, so it gives the identity rotation.
engine::Quaternion LookAlong(const engine::Vector3& dir) {
  return dir.SqrMagnitude() > 0.0f ? engine::Quaternion::LookRotation(dir) : engine::Quaternion::Identity();
}

}  // namespace

MirelWorldmapCameraState::MirelWorldmapCameraState() : MirelCameraState(CameraMode::WORLDMAP) {}

void MirelWorldmapCameraState::SetOption(Option& option) { option._cameraMode = CameraMode::WORLDMAP; }

// Includes the rendered camera, which lets SetBlendValues use RenderedCamera() without a further
// null check.
bool MirelWorldmapCameraState::CanOpen() {
  ActorsFace& actors = ActorsFace::Get();
  return actors.HasControlActor() && ClientCoreFace::Get().HasPlayScene() &&
         actors.IsControlActorValidationCapsule() && RenderedCamera() != nullptr;
}

bool MirelWorldmapCameraState::SetBlendValues(MirelCameraStateBlend& blend) {
  // Refuses before anything is changed: blend, remembered position and fog are still as they were
  // when this returns false.
  if (!CanOpen()) return false;
  _originCameraPosition = RenderedCamera()->position();
  ActorsFace& actors = ActorsFace::Get();
  const std::int64_t me = actors.ControlActorId();
  const engine::Vector3 s = actors.CenterSocketPosition(me).value_or(actors.Position(me));
  const std::optional<MirelStageInfo> stage = WorldFace::Get().CurrentStage();
  // Without a current stage the map point is worked out from the world origin.
  const engine::Vector3 c = stage ? stage->centerPosition : engine::Vector3();
  const int area = actors.GetAreaType();
  engine::Vector3 mapPoint = c;
  // For a stage centre of (5, 2, 7) the union's point is (25, 2, 7) and the field's is (0, 2, 0);
  // other areas use the centre itself.
  if (area == AREA_UNION) mapPoint = c + engine::Vector3(20.0f, 0.0f, 0.0f);
  if (area == AREA_FIELD) mapPoint = engine::Vector3(0.0f, c.y, 0.0f);
  const engine::Vector3 dir = DirectionTo(s, mapPoint);
  const float yaw = LookAlong(dir).EulerAngles().y;
  // Steps back from the player along a view pitched 45 degrees down, so the start lies behind and
  // above by equal amounts, about 0.71 of _camRenderDist each.
  const engine::Vector3 start = s - engine::Quaternion::Euler(45.0f, yaw, 0.0f) * engine::Vector3(0.0f, 0.0f, _camRenderDist);
  const Pose end = EndPose(area, mapPoint, dir, yaw);
  TakeOverFog();
  blend.SetLerpMode(start, end.position, LookAlong(s - start), end.rotation, "");
  blend.SetSpeed(1.0f);
  return true;
}

MirelWorldmapCameraState::Pose MirelWorldmapCameraState::EndPose(int area, const engine::Vector3& mapPoint,
                                                                 const engine::Vector3& dir, float yaw) const {
  const engine::Vector3 back(0.0f, 0.0f, 1.0f);
  Pose pose;
  switch (area) {
    case AREA_UNION:
      pose.rotation = engine::Quaternion::Euler(45.0f, 0.0f, 0.0f);
      // Despite its name `back` is the forward axis; subtracting it puts the camera behind the map
      // point, looking at it. With a distance of 100 that is about 70.7 up and 70.7 towards -z.
      pose.position = mapPoint - pose.rotation * back * BackDist(0);
      break;
    case AREA_TOWER:
      pose.rotation = engine::Quaternion::Euler(45.0f, 180.0f, 0.0f);
      pose.position = mapPoint - pose.rotation * back * BackDist(2);
      break;
    case AREA_FIELD:
      // Only the pitch is fixed here; the yaw follows the direction from player to map point, so
      // the camera does not swing sideways.
      pose.rotation = engine::Quaternion::Euler(25.0f, yaw, 0.0f);
      pose.position = mapPoint - pose.rotation * back * BackDist(1);
      break;
    default:
      // Takes its pitch from dir as well, unlike the named areas.
      pose.rotation = LookAlong(dir);
      pose.position = mapPoint - dir * BackDist(1);
      break;
  }
  return pose;
}

float MirelWorldmapCameraState::BackDist(std::size_t index) const {
  // The list is public scene data and may be shorter than three: with two entries, index 2 gives
  // kDefaultBackDist.
  return index < _worldmapBackDist.size() ? _worldmapBackDist[index] : kDefaultBackDist;
}

// The scene's fog as it was (taken before the status change saves it),
// with a far end, under the world-map status.
void MirelWorldmapCameraState::TakeOverFog() {
  WorldFace& world = WorldFace::Get();
  MirelFogContext fog = world.GetFogContext(WorldFace::FOG_STATUS_DEFAULT);
  world.SetFogStatus(WorldFace::FOG_STATUS_WORLDMAP, false);
  fog.fogEnd = kWorldmapFogEnd;
  world.SetFog(fog, WorldFace::FOG_STATUS_WORLDMAP);
}

void MirelWorldmapCameraState::OnStart() {
  // Without a rendered camera the previously held pose stays, identity at the origin at first.
  if (engine::Transform* camera = RenderedCamera()) {
    _startPosition = camera->position();
    _startRotation = camera->rotation();
  }
}

bool MirelWorldmapCameraState::OnCalculateCameraTransform(engine::Vector3& position, engine::Quaternion& rotation,
                                                          engine::Vector3& /*lookTargetPosition*/) {
  position = _startPosition;
  rotation = _startRotation;
  return true;
}

void MirelWorldmapCameraState::OnFinishBlend() {
  WorldMapFace::Get().SetWorldmapStatus(WorldMapFace::WORLDMAP_STATUS_SHOW_OPENING_FINISH);
}

void MirelWorldmapCameraState::OnEnd() {
  if (RenderedCamera()) {
    PlaceCamera(_originCameraPosition);
    // Follows the placing, so that the rig applies its look-at with the camera already back at its
    // old position.
    if (MirelMainVirtualCamera* rig = MainRig()) rig->ApplyLookAt();
  }
  WorldFace& world = WorldFace::Get();
  // Fog that has since moved to another status is left to whoever set it.
  if (world.FogCurrentStatus() == WorldFace::FOG_STATUS_WORLDMAP) world.SetFogStatus(WorldFace::FOG_STATUS_DEFAULT, true);
  // Sent even when no camera is left to restore, so the map still learns that it was hidden.
  WorldMapFace::Get().OnWorldmapHideEvent();
}

void MirelWorldmapCameraState::SetZoomInOut(float deltaX, float /*deltaTime*/) { WorldMapFace::Get().TouchZoomInOut(deltaX); }

void MirelWorldmapCameraState::OnTouchMoveBegin(engine::Vector2 touchScreenPos, MirelTouch::eEXT_TYPE type) {
  MirelCameraState::OnTouchMoveBegin(touchScreenPos, type);
  WorldMapFace::Get().TouchMoveBegin(engine::Vector3(touchScreenPos.x, touchScreenPos.y, 0.0f));
}

void MirelWorldmapCameraState::OnTouchMove(float deltaX, float deltaY, float /*deltaTime*/, engine::Vector2 position,
                                           MirelTouch::eEXT_TYPE type) {
  // A right-button drag is treated as a two-finger move and does not reach the one-finger handling
  // below.
  if (type == MirelTouch::eEXT_TYPE::eRightClick) {
    OnTwoTouchMove(deltaX, deltaY);
    return;
  }
  const engine::Vector3 at(position.x, position.y, 0.0f);
  WorldMapFace& map = WorldMapFace::Get();
  map.TouchMoveDown(deltaX, 0.0f, at);
  // The axes go out as two calls, each with the other delta at zero, and only the vertical one is
  // scaled: a deltaY of 150 arrives as 0.5.
  map.TouchMoveDown(0.0f, deltaY / kRotatePitchSpeed, at);
}

void MirelWorldmapCameraState::OnTouchMoveUp(const engine::Vector3& position, const engine::Ray& touchRay,
                                             MirelTouch::eEXT_TYPE type) {
  MirelCameraState::OnTouchMoveUp(position, touchRay, type);
  WorldMapFace::Get().TouchMoveUp(position, 0.0f, 0.0f, touchRay);
}

void MirelWorldmapCameraState::OnTwoTouchMove(float deltaX, float deltaY) {
  WorldMapFace::Get().TouchMoveCamera(deltaX, deltaY);
}
