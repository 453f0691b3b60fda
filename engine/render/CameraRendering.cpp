/*
 * Runs one recorded render of a camera: listeners before, pipeline, image effects, target
 * contents, listeners after. The camera is made current before the first of these, and both events
 * live in one shared state object.
 */
#include "engine/render/CameraRendering.h"

#include "engine/camera/Camera.h"
#include "engine/core/ResettingState.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/RenderPipeline.h"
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
  // Kept and put back at the end, so a render started from a listener leaves the outer camera
  // current again.
  Camera* previous = Camera::current();
  Camera::SetCurrent(&camera);
  Events().pre.Invoke(&camera);
  RenderPipeline::RenderCamera(camera);
  for (ImageEffect* effect : camera.sceneObject()->GetComponents<ImageEffect>()) {
    if (effect->isActiveAndEnabled()) effect->OnRenderImage(source, destination);
  }
  // A camera with no target, or one that is not a RenderTexture, skips this step. It comes before
  // the post-render event, so those listeners find the target already filled.
  if (auto* target = dynamic_cast<RenderTexture*>(camera.targetTexture())) target->SetContents(&camera);
  Events().post.Invoke(&camera);
  Camera::SetCurrent(previous);
}

}  // namespace engine
