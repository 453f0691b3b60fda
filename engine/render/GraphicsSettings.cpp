/*
 * Holds the default pipeline asset in resettable state. The setter takes shared ownership, while
 * the getter lends a raw pointer that keeps nothing alive.
 */
#include "engine/render/GraphicsSettings.h"

#include "engine/core/ResettingState.h"
#include "engine/render/RenderPipelineAsset.h"

namespace engine {

namespace {

struct Graphics {
  std::shared_ptr<RenderPipelineAsset> defaultPipeline;
};

Graphics& G() { return ResettingState<Graphics>(); }

}  // namespace

RenderPipelineAsset* GraphicsSettings::defaultRenderPipeline() { return G().defaultPipeline.get(); }

void GraphicsSettings::SetDefaultRenderPipeline(std::shared_ptr<RenderPipelineAsset> asset) {
  G().defaultPipeline = std::move(asset);
}

}  // namespace engine
