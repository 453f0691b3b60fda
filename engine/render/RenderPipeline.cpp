/*
 * Takes each camera through one shared renderer: describes the camera's target, makes the camera
 * current, and hands the description to the renderer. The renderer lives in resettable state and
 * is built on first use.
 */
#include "engine/render/RenderPipeline.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/camera/Camera.h"
#include "engine/core/ResettingState.h"
#include "engine/core/SceneObject.h"
#include "engine/render/GraphicsSettings.h"
#include "engine/render/RenderPipelineAsset.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScriptableRenderer.h"

namespace engine {

namespace {

struct Pipeline {
  std::unique_ptr<ScriptableRenderer> renderer;
};

Pipeline& P() { return ResettingState<Pipeline>(); }

// Rounds to the nearest pixel, halves away from zero: 2341 at 0.5 is 1170.5 and gives 1171. The
// floor of 1 keeps a tiny target from having no pixels.
int Scaled(int pixels, float scale) { return std::max(1, static_cast<int>(std::lround(pixels * scale))); }

}  // namespace

ScriptableRenderer& RenderPipeline::DefaultRenderer() {
  Pipeline& p = P();
  if (!p.renderer) p.renderer = std::make_unique<ScriptableRenderer>();
  return *p.renderer;
}

// A later DefaultRenderer call builds a fresh renderer, without the features added before.
void RenderPipeline::ReleaseDefaultRenderer() { P().renderer.reset(); }

RenderingData RenderPipeline::CameraData(const Camera& camera) {
  RenderingData data;
  data.cameraObject = camera.sceneObject();
  data.cameraName = data.cameraObject ? data.cameraObject->name() : std::string();
  RenderTextureDescriptor& desc = data.cameraTargetDescriptor;
  // The cast gives null for no target as well as for a target of another type; both use the pixel
  // size below.
  if (const auto* target = dynamic_cast<const RenderTexture*>(camera.targetTexture())) {
    desc = target->descriptor();
    // A render texture keeps its own size and samples; the asset's scale and sample count are not
    // applied.
    return data;
  }
  const RenderPipelineAsset* asset = GraphicsSettings::defaultRenderPipeline();
  const float scale = asset ? asset->renderScale() : 1.0f;
  desc.width = Scaled(camera.pixelWidth(), scale);
  desc.height = Scaled(camera.pixelHeight(), scale);
  desc.depthBufferBits = 32;
  if (asset && asset->msaaSampleCount > 1) desc.msaaSamples = asset->msaaSampleCount;
  return data;
}

void RenderPipeline::RenderCamera(Camera& camera) {
  Camera* previous = Camera::current();
  Camera::SetCurrent(&camera);
  DefaultRenderer().RenderCamera(CameraData(camera));
  // Puts back the camera that was current before, so a render started inside another one leaves
  // the outer camera in place.
  Camera::SetCurrent(previous);
}

void RenderPipeline::RenderFrame() {
  for (Camera* camera : Camera::allCameras()) RenderCamera(*camera);
}

}  // namespace engine
