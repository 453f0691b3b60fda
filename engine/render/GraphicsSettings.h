#pragma once

#include <memory>

namespace engine {

class RenderPipelineAsset;

// The project's graphics settings: the default render pipeline asset
// (none until one is set). Engine::Reset forgets it.
class GraphicsSettings {
 public:
  static RenderPipelineAsset* defaultRenderPipeline();
  static void SetDefaultRenderPipeline(std::shared_ptr<RenderPipelineAsset> asset);
};

}  // namespace engine
