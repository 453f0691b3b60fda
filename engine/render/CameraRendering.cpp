#include "engine/render/CameraRendering.h"

#include "engine/camera/Camera.h"
#include "engine/core/ResettingState.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/RenderTexture.h"

namespace engine {

namespace {

struct CameraEvents {
  Event<Camera*> pre;
  Event<Camera*> post;
};

CameraEvents& Events() { return ResettingState<CameraEvents>(); }

}  // namespace

Event<Camera*>& CameraRendering::PreRender() { return Events().pre; }
Event<Camera*>& CameraRendering::PostRender() { return Events().post; }

void CameraRendering::Render(Camera& camera, RenderTexture* source, RenderTexture* destination) {
  Events().pre.Invoke(&camera);
  for (ImageEffect* effect : camera.sceneObject()->GetComponents<ImageEffect>()) {
    if (effect->isActiveAndEnabled()) effect->OnRenderImage(source, destination);
  }
  Events().post.Invoke(&camera);
}

}  // namespace engine
