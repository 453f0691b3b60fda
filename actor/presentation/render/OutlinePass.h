#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/RTHandle.h"
#include "engine/render/ScriptableRenderPass.h"

struct OutlineMaterials;
namespace engine {
class Renderer;
}

// Draws the registered renderers as a flat silhouette into a camera-size
// target, widens it at half size and composes the half-size outline image
// (the screen copy) from the camera image. The work is recorded on the
// command buffer; the renderers drawn in the last run are kept.
class OutlinePass : public engine::ScriptableRenderPass {
 public:
  static constexpr const char* BASIS = "_OutlineBasis";
  static constexpr const char* INFLATED = "_OutlineInflated";
  static constexpr const char* TEMP = "_Temp";
  static constexpr const char* SCREEN_COPY = "_ScreenCopyTex";

  OutlinePass(OutlineMaterials& materials, std::string profilerTag);

  // Half the width and height, rounded toward zero.
  static engine::RenderTextureDescriptor HalfSize(engine::RenderTextureDescriptor descriptor);

  void OnCameraSetup(engine::CommandBuffer& cmd, const engine::RenderingData& data,
                     engine::ScriptableRenderer& renderer) override;
  void Execute(engine::ScriptableRenderContext& context, const engine::RenderingData& data) override;

  OutlineMaterials& Materials() const { return _OutlineMaterials; }
  engine::RTHandle* ScreenCopyTextureHandle() const { return _ScreenCopyTextureHandle.get(); }
  engine::RTHandle* BasisTextureHandle() const { return _OutlineBasisTextureHandle.get(); }
  engine::RTHandle* InflatedTextureHandle() const { return _InflatedIdTextureHandle.get(); }
  const std::vector<engine::Ref<engine::Renderer>>& drawn() const { return _drawn; }
  // Lets its four targets go.
  void ReleaseTargets();

 private:
  std::string _ProfilerTag;
  OutlineMaterials& _OutlineMaterials;
  std::unique_ptr<engine::RTHandle> _OutlineBasisTextureHandle;
  std::unique_ptr<engine::RTHandle> _InflatedIdTextureHandle;
  std::unique_ptr<engine::RTHandle> _TempIdTextureHandle;
  std::unique_ptr<engine::RTHandle> _ScreenCopyTextureHandle;
  std::string _CameraColorTarget;
  std::string _CameraDepth;
  std::vector<engine::Ref<engine::Renderer>> _drawn;
};
