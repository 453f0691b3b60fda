/*
 * Wraps the engine camera on the same object: Awake makes sure there is one, the layer methods
 * edit its culling mask, and the blend time goes to a CameraBrain beside it, if any.
 */
#include "core/create/SelectSceneCamera.h"

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/SceneObject.h"

namespace {

// The mask has 32 bits; shifting by a number outside 0 to 31 would be undefined.
bool InRange(int layer) { return layer >= 0 && layer < 32; }

}  // namespace

void SelectSceneCamera::Awake() {
  if (!sceneObject()->GetComponent<engine::Camera>()) sceneObject()->AddComponent<engine::Camera>();
}

void SelectSceneCamera::SetDefaultBlendTime(float seconds) {
  defaultBlendTime_ = seconds;
  engine::CameraBrain* brain = sceneObject()->GetComponent<engine::CameraBrain>();
  if (!brain) return;
  using Style = engine::CameraBrain::BlendStyle;
  // 0.5 gives EaseInOut over 0.5; zero or a negative time gives Cut with duration 0.
  brain->SetDefaultBlend({seconds > 0.0f ? Style::EaseInOut : Style::Cut, seconds > 0.0f ? seconds : 0.0f});
}

engine::Camera* SelectSceneCamera::camera() const { return sceneObject()->GetComponent<engine::Camera>(); }

bool SelectSceneCamera::RendersLayer(int layer) const {
  const engine::Camera* view = camera();
  return view && InRange(layer) && (view->cullingMask() & (1u << layer)) != 0;
}

void SelectSceneCamera::AddLayer(int layer) {
  engine::Camera* view = camera();
  if (view && InRange(layer)) view->SetCullingMask(view->cullingMask() | (1u << layer));
}

void SelectSceneCamera::RemoveLayer(int layer) {
  engine::Camera* view = camera();
  if (view && InRange(layer)) view->SetCullingMask(view->cullingMask() & ~(1u << layer));
}
