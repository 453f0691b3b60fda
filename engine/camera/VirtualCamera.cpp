/*
 * Works out a virtual camera's pose in two ways: statePosition and stateRotation read it straight
 * from the targets, while Evaluate builds a CameraState and lets the extensions on the same object
 * change it between stages. OnTransitionFromCamera passes the moment of going live to those
 * extensions. Enabling and disabling keep a shared list, which Active reads.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/camera/VirtualCameraExtension.h"
#include "engine/core/EnabledList.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

EnabledList<VirtualCamera>& VirtualCameraEnabled() {
  static EnabledList<VirtualCamera> cameras;
  return cameras;
}

}  // namespace

void VirtualCamera::SetFollow(Transform* target) { follow_ = target; }
void VirtualCamera::SetLookAt(Transform* target) { lookAt_ = target; }

Vector3 VirtualCamera::statePosition() const {
  if (const Transform* f = follow_.Get()) return f->position();
  return transform()->position();
}

Quaternion VirtualCamera::stateRotation() const {
  if (const Transform* target = lookAt_.Get()) {
    const Vector3 toTarget = target->position() - statePosition();
    // A target within about 1e-5 units gives no usable direction, so the camera keeps its own
    // rotation.
    if (toTarget.SqrMagnitude() > 1e-10f) return Quaternion::LookRotation(toTarget);
  }
  return transform()->rotation();
}

CameraState VirtualCamera::Evaluate(float deltaTime) {
  using Stage = VirtualCameraExtension::Stage;
  const std::vector<VirtualCameraExtension*> extensions = sceneObject()->GetComponents<VirtualCameraExtension>();
  CameraState state;
  const auto after = [&](Stage stage) {
    for (VirtualCameraExtension* e : extensions) {
      // Checked at each stage, so an extension switched off by an earlier callback is skipped from
      // then on.
      if (e->isActiveAndEnabled()) e->PostPipelineStageCallback(*this, stage, state, deltaTime);
    }
  };
  state.rawPosition = statePosition();
  after(Stage::Body);
  state.rawOrientation = transform()->rotation();
  if (const Transform* target = lookAt_.Get()) {
    state.hasLookAt = true;
    state.referenceLookAt = target->position();
    // Measured after the Body callbacks, so a shift made there also turns the view; aiming earlier
    // would miss the target.
    const Vector3 toTarget = state.referenceLookAt - state.CorrectedPosition();
    if (toTarget.SqrMagnitude() > 1e-10f) state.rawOrientation = Quaternion::LookRotation(toTarget, state.referenceUp);
  }
  after(Stage::Aim);
  after(Stage::Noise);
  after(Stage::Finalize);
  return state;
}

bool VirtualCamera::OnTransitionFromCamera(VirtualCamera* fromCam, const Vector3& worldUp, float deltaTime) {
  bool placed = false;
  for (VirtualCameraExtension* e : sceneObject()->GetComponents<VirtualCameraExtension>()) {
    // The call stands left of ||, so an extension still hears the transition after another has
    // placed the camera.
    if (e->isActiveAndEnabled()) placed = e->OnTransitionFromCamera(*this, fromCam, worldUp, deltaTime) || placed;
  }
  return placed;
}

std::vector<VirtualCamera*> VirtualCamera::Active() { return VirtualCameraEnabled().Live(); }
void VirtualCamera::OnEnable() { VirtualCameraEnabled().Add(this); }
void VirtualCamera::OnDisable() { VirtualCameraEnabled().Remove(this); }

}  // namespace engine
