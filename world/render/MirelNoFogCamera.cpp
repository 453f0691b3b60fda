/*
 * Switches the global fog setting off around the render of one camera. While enabled, the
 * component listens to the pre-render and post-render events, which are raised for other cameras
 * too, so both handlers first check whose render it is.
 */
#include "world/render/MirelNoFogCamera.h"

#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/render/CameraRendering.h"
#include "engine/render/RenderSettings.h"

void MirelNoFogCamera::OnEnable() {
  engine::CameraRendering::PreRender().Add(this, &MirelNoFogCamera::OnPreRender);
  engine::CameraRendering::PostRender().Add(this, &MirelNoFogCamera::OnPostRender);
}

void MirelNoFogCamera::OnDisable() {
  engine::CameraRendering::PreRender().Remove(this, &MirelNoFogCamera::OnPreRender);
  engine::CameraRendering::PostRender().Remove(this, &MirelNoFogCamera::OnPostRender);
}

bool MirelNoFogCamera::IsMine(const engine::Camera* camera) const {
  return camera != nullptr && camera->sceneObject() == sceneObject();
}

void MirelNoFogCamera::OnPreRender(engine::Camera* camera) {
  if (!IsMine(camera)) return;
  // Saved on each render, so a scene whose fog was already off does not get it turned on
  // afterwards.
  preFogState = engine::RenderSettings::fog();
  engine::RenderSettings::SetFog(false);
}

void MirelNoFogCamera::OnPostRender(engine::Camera* camera) {
  if (!IsMine(camera)) return;
  engine::RenderSettings::SetFog(preFogState);
}
