#pragma once

#include <memory>
#include <vector>

#include "engine/render/RTHandle.h"
#include "engine/render/RenderingData.h"
#include "engine/render/ScriptableRenderContext.h"

namespace engine {

class ScriptableRenderPass;
class ScriptableRendererFeature;

// Renders a camera's frame through its features' passes: each active
// feature adds passes (EnqueuePass), which then run in event order (equal
// events keep their order) with a command buffer from the pool for setup
// and clean-up. The camera's colour and depth targets follow the camera's
// description. Nothing is drawn; what ran is kept in the context until the
// next camera.
class ScriptableRenderer {
 public:
  ScriptableRenderer();
  ~ScriptableRenderer();
  ScriptableRenderer(const ScriptableRenderer&) = delete;
  ScriptableRenderer& operator=(const ScriptableRenderer&) = delete;

  // Calls the feature's Create.
  void AddFeature(std::shared_ptr<ScriptableRendererFeature> feature);
  const std::vector<std::shared_ptr<ScriptableRendererFeature>>& features() const { return features_; }
  void EnqueuePass(ScriptableRenderPass* pass);

  void RenderCamera(const RenderingData& data);
  // The passes of the latest frame, in the order they ran.
  const std::vector<ScriptableRenderPass*>& activePasses() const { return ran_; }
  ScriptableRenderContext& context() { return context_; }
  RTHandle* cameraColorTargetHandle() const { return color_.get(); }
  RTHandle* cameraDepthTargetHandle() const { return depth_.get(); }

 private:
  std::vector<std::shared_ptr<ScriptableRendererFeature>> features_;
  std::vector<ScriptableRenderPass*> queue_;
  std::vector<ScriptableRenderPass*> ran_;
  ScriptableRenderContext context_;
  std::unique_ptr<RTHandle> color_;
  std::unique_ptr<RTHandle> depth_;
};

}  // namespace engine
