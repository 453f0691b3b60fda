/*
 * Turns the user's zoom, drag and rotation into a camera pose for the shown area. The setters only
 * store values, with zoom and drag clamped to the limits SetAttributeValues fills in, and OnUpdate
 * later combines them with the map's distance, pitch and offset arrays. Zoom, yaw and limits are
 * kept per area, but the drag offset is one value shared by all areas. Until SetAttributeValues
 * has run the limits are zero, so zoom and drag can't leave zero.
 */
#include "features/worldmap/camera/WorldmapCameraState.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

namespace {

// At this length or below, the way to the target counts as no direction, and the field's zoom adds
// nothing to the position.
constexpr float kMinDirection = 1e-5f;
const engine::Vector3 kWorldPosition(0.97f, 9.0f, -12.0f);
const engine::Vector3 kWorldEuler(25.7f, 0.0f, 0.0f);

}  // namespace

// An area outside 0 to 4 falls back to slot 0, which keeps the array access in range.
std::size_t WorldmapCameraState::Index(MirelAreaType areaType) {
  const int index = static_cast<int>(areaType);
  return index >= 0 && index < static_cast<int>(kAreaCount) ? static_cast<std::size_t>(index) : 0;
}

void WorldmapCameraState::SetCamera(engine::Camera* camera) { _camera = camera; }

// The zoom limits and drag areas of the union map, the field and the tower;
// the other areas stay at zero.
void WorldmapCameraState::SetAttributeValues(const engine::Vector3& fieldCameraPosition, const Floats* viewDist,
                                             const Floats* pitch, const Vectors* add) {
  _fieldCameraPosition = fieldCameraPosition;
  // Only pointers are kept, so the arrays must live as long as OnUpdate may run; the field
  // position is copied. A null array reads as zeros.
  _cameraViewDistArray = viewDist;
  _cameraPitchArray = pitch;
  _cameraAddArray = add;
  // The braces give minX, maxX, maxY, minY in that order: the field's y runs from -10 to 1.8.
  const auto set = [this](MirelAreaType area, float minDist, float maxDist, MoveArea move) {
    _inverseMinViewDist[Index(area)] = minDist;
    _inverseMaxViewDist[Index(area)] = maxDist;
    _cameraMoveAreaRect[Index(area)] = move;
  };
  set(MirelAreaType::Union, -3.0f, 4.0f, {-5, 5, 5, -5});
  set(MirelAreaType::Field, -1.8f, 4.8f, {-10, 10, 1.8f, -10});
  set(MirelAreaType::Tower, -2.0f, 4.0f, {-5, 5, 5, -5});
}

void WorldmapCameraState::SetRotation(MirelAreaType areaType, float rotation) {
  _cameraYawArray[Index(areaType)] = rotation;
}

// A zoom past a limit stops at the limit and adds up in the ratio; one
// inside the limits clears it.
void WorldmapCameraState::SetInverseDist(MirelAreaType areaType, float deltaX) {
  const std::size_t i = Index(areaType);
  const float wanted = _inverseViewDist[i] + deltaX;
  // For the field at 0, a delta of 10 stops at 4.8 and adds 10 to the ratio; a following -1 gives
  // 3.8 and sets the ratio back to 0.
  const float clamped = std::clamp(wanted, _inverseMinViewDist[i], _inverseMaxViewDist[i]);
  if (clamped == wanted)
    _zoomInOutOffsetRatio = 0.0f;
  else
    _zoomInOutOffsetRatio += deltaX;
  _inverseViewDist[i] = clamped;
}

void WorldmapCameraState::ClearInverseDist() {
  _inverseViewDist.fill(0.0f);
  _zoomInOutOffsetRatio = 0.0f;
}

// The delta is subtracted: 20 on the tower, starting from 0, ends at -5. An area without limits
// has a range of 0 to 0 and so pulls the shared offset to zero.
void WorldmapCameraState::SetCameraMovePosOffset(MirelAreaType areaType, float deltaX, float deltaY) {
  const MoveArea& area = _cameraMoveAreaRect[Index(areaType)];
  _cameraMovePosOffset.x = std::clamp(_cameraMovePosOffset.x - deltaX, area.minX, area.maxX);
  _cameraMovePosOffset.y = std::clamp(_cameraMovePosOffset.y - deltaY, area.minY, area.maxY);
}

engine::Vector3 WorldmapCameraState::GetMoveCameraPosition() const {
  engine::Camera* camera = _camera.Get();
  if (!camera) return engine::Vector3();
  const engine::Transform* t = camera->sceneObject()->transform();
  engine::Vector3 forward = t->forward();
  // Without its height, the forward axis keeps a y drag level with the ground whatever the
  // camera's pitch.
  forward.y = 0.0f;
  return t->right() * _cameraMovePosOffset.x + forward * _cameraMovePosOffset.y;
}

void WorldmapCameraState::SetAddPosition(const engine::Vector3& delta) {
  _addPosition = _addPosition + delta * (engine::Time::deltaTime() * 0.01f);
}

void WorldmapCameraState::OnUpdate() {
  engine::Camera* camera = _camera.Get();
  if (!camera || !context_.areaType) return;
  // An unset isReqData counts as not waiting.
  if (context_.isReqData && context_.isReqData()) return;
  const MirelAreaType area = context_.areaType();
  engine::Transform& t = *camera->sceneObject()->transform();
  switch (area) {
    case MirelAreaType::Union:
    case MirelAreaType::Tower:
      if (!context_.insideTarget || !context_.insideTarget()) return;
      PlaceAround(area, t);
      break;
    case MirelAreaType::Field:
      if (!context_.outsideTarget || !context_.outsideTarget()) return;
      PlaceOverField(t);
      break;
    case MirelAreaType::World:
      t.SetLocalPosition(kWorldPosition);
      t.SetLocalEulerAngles(kWorldEuler);
      // Returns instead of breaking, so the drag is not added to the overview's fixed pose.
      return;
    default:
      return;
  }
  // Comes after the placing because the drag is measured along the camera's new axes. The position
  // was set anew just before, so the offset doesn't pile up from frame to frame.
  t.SetPosition(t.position() + GetMoveCameraPosition());
}

void WorldmapCameraState::PlaceAround(MirelAreaType areaType, engine::Transform& camera) {
  const std::size_t i = Index(areaType);
  const float pitch = _cameraPitchArray ? (*_cameraPitchArray)[i] : 0.0f;
  const float dist = (_cameraViewDistArray ? (*_cameraViewDistArray)[i] : 0.0f) + _inverseViewDist[i];
  const engine::Vector3 add = _cameraAddArray ? (*_cameraAddArray)[i] : engine::Vector3();
  const engine::Vector3 target = context_.insideTarget()->position();
  const engine::Quaternion turn = engine::Quaternion::Euler(pitch, _cameraYawArray[i], 0.0f);
  const engine::Vector3 at = target + turn * engine::Vector3(0, 0, -1) * dist;
  const engine::Quaternion look = engine::Quaternion::LookRotation(target - at, engine::Vector3::Up());
  // The offset is turned into the camera's own axes and added after the look rotation is taken, so
  // it shifts the view without turning it back to the target.
  camera.SetPosition(at + look * add);
  camera.SetRotation(look);
}

void WorldmapCameraState::PlaceOverField(engine::Transform& camera) {
  const std::size_t i = Index(MirelAreaType::Field);
  const engine::Vector3 add = _cameraAddArray ? (*_cameraAddArray)[i] : engine::Vector3();
  // Measured from where the camera stands now, as the last update may have left it, and not from
  // the base position.
  const engine::Vector3 toward = context_.outsideTarget()->position() + _cameraMovePosOffset - camera.position();
  const engine::Vector3 d = toward.Magnitude() > kMinDirection ? toward.Normalized() : engine::Vector3();
  camera.SetLocalPosition(_fieldCameraPosition + add + d * _inverseViewDist[i]);
  camera.SetRotation(engine::Quaternion::LookRotation(d, engine::Vector3::Up()));
}
