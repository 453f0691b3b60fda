/*
 * Turns the set of active virtual cameras into one pose and lens on the output camera.
 * ManualUpdate runs the whole chain, and LateUpdate merely calls it in its own mode. Activate runs
 * only when the pick differs from live_, so the blend record and the event mark switches, not
 * frames.
 */
#include "engine/camera/CameraBrain.h"

#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

void CameraBrain::LateUpdate() {
  if (updateMethod_ == UpdateMethod::LateUpdate) ManualUpdate();
}

Camera* CameraBrain::OutputCamera() const { return sceneObject()->GetComponent<Camera>(); }

VirtualCamera* CameraBrain::PickLive() {
  VirtualCamera* best = nullptr;
  // With >= a later entry wins a tie: priorities 10, 20, 20 give the third.
  for (VirtualCamera* c : VirtualCamera::Active())
    if (!best || c->priority() >= best->priority()) best = c;
  return best;
}

void CameraBrain::Activate(VirtualCamera* next) {
  VirtualCamera* previous = live_.Get();
  live_ = next;
  blend_ = Blend{};
  blend_.from = previous;
  blend_.to = next;
  const bool cut = !previous || !next || defaultBlend_.style == BlendStyle::Cut;
  blend_.style = cut ? BlendStyle::Cut : defaultBlend_.style;
  blend_.duration = cut ? 0.0f : defaultBlend_.time;
  if (next) next->OnTransitionFromCamera(previous, Vector3::Up(), Time::deltaTime());
  cameraActivated_.Invoke(next, previous);
}

void CameraBrain::ManualUpdate() {
  // Advanced before any switch, so a blend recorded this frame starts at elapsed 0.
  if (IsBlending()) blend_.elapsed += ignoreTimeScale_ ? Time::unscaledDeltaTime() : Time::deltaTime();
  VirtualCamera* next = PickLive();
  if (next != live_.Get()) Activate(next);
  VirtualCamera* live = live_.Get();
  // Without a live camera the output keeps its last pose and lens.
  if (!live) return;
  const CameraState state = live->Evaluate(Time::deltaTime());
  transform()->SetPositionAndRotation(state.CorrectedPosition(), state.CorrectedOrientation());
  if (Camera* camera = OutputCamera()) {
    camera->SetFieldOfView(live->lens().fieldOfView);
    camera->SetNearClipPlane(live->lens().nearClipPlane);
    camera->SetFarClipPlane(live->lens().farClipPlane);
  }
}

}  // namespace engine
