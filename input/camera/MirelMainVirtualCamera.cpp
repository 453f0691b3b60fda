/*
 * Builds the camera rig and decides how stiffly its virtual camera trails its targets. SetMode
 * picks a damping set, keeps it in the _cur fields and sends it through SetAttributeValues to the
 * two damping setters. Those either write the value to the virtual camera at once or store a goal
 * and raise a flag, and Update then eases towards the goal frame by frame. While the virtual
 * camera reference is empty, nothing is written to it.
 */
#include "input/camera/MirelMainVirtualCamera.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace {

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
constexpr float kSnap = 0.01f;

}  // namespace

MirelMainVirtualCamera* MirelMainVirtualCamera::Create(engine::Transform* parent) {
  engine::SceneObject* rig = engine::SceneObject::Create("MainVirtualCamera", parent);
  // Awake hands both targets to the virtual camera, so the rig stays inactive until they are
  // assigned.
  rig->SetActive(false);
  // The targets are the rig's siblings: turning the rig must not move them.
  engine::SceneObject* follow = engine::SceneObject::Create("CameraTarget", parent);
  engine::SceneObject* look = engine::SceneObject::Create("LookTarget", parent);
  rig->AddComponent<engine::VirtualCamera>();
  MirelMainVirtualCamera* main = rig->AddComponent<MirelMainVirtualCamera>();
  main->_cameraTransfrom = follow->transform();
  main->_targetTransform = look->transform();
  rig->SetActive(true);
  return main;
}

void MirelMainVirtualCamera::Awake() {
  if (!_mainVirtualCamera) _mainVirtualCamera = sceneObject()->GetComponent<engine::VirtualCamera>();
  if (engine::VirtualCamera* camera = _mainVirtualCamera.Get()) {
    camera->SetFollow(_cameraTransfrom.Get());
    camera->SetLookAt(_targetTransform.Get());
  }
  SetMode(Mode::Normal, false);
}

void MirelMainVirtualCamera::SetMode(Mode mode, bool isLerp) {
  // Every call shifts the history, so SetPrevMode swaps: Auto then Jump leaves Auto as the
  // previous mode, and going back to it leaves Jump there.
  _prevMode = _mode;
  _mode = mode;
  switch (mode) {
    case Mode::Normal:
      _curTranposerDamp = _normalModeTranposerDamp;
      _curComposerDamp = _normalModeComposerDamp;
      _curDeadZone = engine::Vector2();
      break;
    case Mode::Auto:
      _curTranposerDamp = _autoModeTranposerDamp;
      _curComposerDamp = _autoModeComposerDamp;
      _curDeadZone = engine::Vector2();
      break;
    case Mode::Jump:
      _curTranposerDamp = _jumpModeTranposerDamp;
      _curComposerDamp = _jumpModeComposerDamp;
      _curDeadZone = _jumpModeDeadZone;
      break;
    // NPC has no set of its own, so the damping and dead zone already in the _cur fields are
    // applied again.
    default:
      break;
  }
  SetAttributeValues(_curTranposerDamp, _curComposerDamp, _curDeadZone, isLerp);
}

void MirelMainVirtualCamera::SetAttributeValues(const engine::Vector3& bodyDamping, engine::Vector2 aimDamping,
                                                engine::Vector2 deadZone, bool isLerp) {
  // The _cur fields stay untouched here, which lets RevertAttributeValues restore the mode's
  // values after a temporary change. The dead zone has no eased form and jumps even when isLerp is
  // set.
  SetTransposerValue(bodyDamping, isLerp);
  SetComposerValue(aimDamping, isLerp);
  if (engine::VirtualCamera* camera = _mainVirtualCamera.Get()) camera->SetDeadZone(deadZone);
}

void MirelMainVirtualCamera::SetTransposerValue(const engine::Vector3& damping, bool isLerpSet) {
  // A direct set also clears the flag; a pending ease would otherwise pull the value away again in
  // the next Update.
  _isLerpTransposerValueSet = isLerpSet;
  if (isLerpSet) {
    _lerpTransposerValue = damping;
  } else if (engine::VirtualCamera* camera = _mainVirtualCamera.Get()) {
    camera->SetBodyDamping(damping);
  }
}

void MirelMainVirtualCamera::SetComposerValue(engine::Vector2 damping, bool isLerpSet) {
  _isLerpComposerValueSet = isLerpSet;
  if (isLerpSet) {
    _lerpComposerValue = damping;
  } else if (engine::VirtualCamera* camera = _mainVirtualCamera.Get()) {
    camera->SetAimDamping(damping);
  }
}

void MirelMainVirtualCamera::SetLerpTransposerValue(const engine::Vector3& bodyDamping) {
  // Takes one step per call and cancels the ease that Update runs, so a caller must repeat it to
  // come close to the goal.
  _isLerpTransposerValueSet = false;
  engine::VirtualCamera* camera = _mainVirtualCamera.Get();
  if (!camera) return;
  const float t = Clamp01(10.0f * static_cast<float>(engine::Time::deltaTime()));
  camera->SetBodyDamping(engine::Vector3::LerpUnclamped(camera->bodyDamping(), bodyDamping, t));
}

void MirelMainVirtualCamera::Update() {
  engine::VirtualCamera* camera = _mainVirtualCamera.Get();
  if (!camera) return;
  const float dt = static_cast<float>(engine::Time::deltaTime());
  if (_isLerpTransposerValueSet) {
    // At 0.02 s the step covers 0.2 of the gap, so 1.0 heading for 0 becomes 0.8. From 0.1 s on,
    // the clamp makes it land on the goal instead of overshooting.
    engine::Vector3 next = engine::Vector3::LerpUnclamped(camera->bodyDamping(), _lerpTransposerValue, Clamp01(10.0f * dt));
    // A proportional step only creeps up on its goal, so the last 0.01 is closed by hand and the
    // flag dropped.
    if (engine::Vector3::Distance(next, _lerpTransposerValue) < kSnap) {
      next = _lerpTransposerValue;
      _isLerpTransposerValueSet = false;
    }
    camera->SetBodyDamping(next);
  }
  if (_isLerpComposerValueSet) {
    engine::Vector2 next = engine::Vector2::LerpUnclamped(camera->aimDamping(), _lerpComposerValue, Clamp01(5.0f * dt));
    if (engine::Vector2::Distance(next, _lerpComposerValue) < kSnap) {
      next = _lerpComposerValue;
      _isLerpComposerValueSet = false;
    }
    camera->SetAimDamping(next);
  }
}

void MirelMainVirtualCamera::SetFOV(float fov) {
  if (engine::VirtualCamera* camera = _mainVirtualCamera.Get()) camera->lens().fieldOfView = fov;
}

void MirelMainVirtualCamera::ApplyLookAt() {
  if (engine::VirtualCamera* camera = _mainVirtualCamera.Get()) camera->SetLookAt(_targetTransform.Get());
}

void MirelMainVirtualCamera::DisableLookAt() {
  if (engine::VirtualCamera* camera = _mainVirtualCamera.Get()) camera->SetLookAt(nullptr);
}
