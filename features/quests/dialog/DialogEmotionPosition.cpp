/*
 * Start fills in the references the template left empty and runs a first step, and LateUpdate
 * repeats that step each frame. A step moves before it scales, because the scale is measured from
 * the object's new position. Without a view transform a step changes nothing.
 */
#include "features/quests/dialog/DialogEmotionPosition.h"

#include <cmath>

#include "core/play/MirelPlayScene.h"
#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace {

// Below this distance the direction counts as zero, which avoids dividing by a length of nothing.
constexpr float kMinDistance = 0.00001f;

engine::SceneObject* PlaySceneCamera() {
  MirelPlayScene* scene = MirelPlayScene::Current();
  return scene ? scene->MainCamera() : nullptr;
}

}  // namespace

void DialogEmotionPosition::Start() {
  engine::Transform* self = transform();
  if (!_targetTransform) _targetTransform = self->parent();
  engine::SceneObject* fieldCamera = PlaySceneCamera();
  if (!_targetCamera) {
    _targetCamera = fieldCamera ? fieldCamera->GetComponent<engine::Camera>() : engine::Camera::main();
  }
  if (!_viewTransform && fieldCamera) _viewTransform = fieldCamera->transform();
  _moveTargetPosition = self->position();
  self->SetLocalPosition(engine::Vector3::Zero());
  Step(engine::Time::deltaTime());
}

void DialogEmotionPosition::LateUpdate() { Step(engine::Time::deltaTime()); }

void DialogEmotionPosition::Step(float frameTime) {
  UpdatePosition(frameTime);
  UpdateScale();
}

void DialogEmotionPosition::UpdatePosition(float frameTime) {
  engine::Transform* view = _viewTransform.Get();
  engine::Transform* target = _targetTransform.Get();
  if (!view || !target) return;
  const engine::Vector3 targetPos = target->position();
  const engine::Vector3 d = targetPos - view->position();
  const float length = d.Magnitude();
  const engine::Vector3 dir =
      length > kMinDistance ? engine::Vector3{d.x / length, 0.0f, d.z / length} : engine::Vector3::Zero();
  // The side of the view direction: turned a quarter about the up axis.
  const engine::Vector3 side{dir.z * _offsetX, 0.0f, -dir.x * _offsetX};
  engine::Vector3 point = targetPos + side + engine::Vector3::Up() * _offsetY;
  if (engine::Camera* camera = _targetCamera.Get()) {
    engine::Vector3 viewport = camera->WorldToViewportPoint(point);
    viewport.z += _offsetZ;
    point = camera->ViewportToWorldPoint(viewport);
  }
  _moveTargetPosition = point;
  engine::Transform* self = transform();
  // _preDir changes just on a jump, so slow turns add up until they pass the threshold together.
  // It starts at zero, so the first step with a usable direction places the object at once.
  if (dir != _preDir && engine::Vector3::Distance(dir, _preDir) > kDirectionJump) {
    _preDir = dir;
    self->SetPosition(_moveTargetPosition);
    return;
  }
  // At 0.1 s a frame covers 0.2 of the remaining way; from 0.5 s on the clamp lands it exactly on
  // its place.
  self->SetPosition(engine::Vector3::Lerp(self->position(), _moveTargetPosition, engine::Mathf::Clamp01(SPEED_LERP * frameTime)));
}

void DialogEmotionPosition::UpdateScale() {
  engine::Transform* view = _viewTransform.Get();
  if (!_useFixedScale || !view) return;
  // With a view distance of 3.4, a camera 1.7 away gives a scale of 0.5.
  const float r = engine::Vector3::Distance(view->position(), transform()->position()) / _fixedScaleViewDistance;
  transform()->SetLocalScale(r > 1.0f ? engine::Vector3::One() : engine::Vector3{r, r, r});
}
