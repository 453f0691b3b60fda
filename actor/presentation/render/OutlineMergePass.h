#pragma once

#include <memory>
#include <string>

#include "engine/render/RTHandle.h"
#include "engine/render/ScriptableRenderPass.h"

class OutlinePass;
namespace engine {
class Material;
}

// Lays the outline pass's outline image over the camera image through a
// camera-size temporary target.
class OutlineMergePass : public engine::ScriptableRenderPass {
 public:
  OutlineMergePass(OutlinePass& outlinePass, std::shared_ptr<engine::Material> mergeMaterial, std::string profilerTag);

  void OnCameraSetup(engine::CommandBuffer& cmd, const engine::RenderingData& data,
                     engine::ScriptableRenderer& renderer) override;
  void Execute(engine::ScriptableRenderContext& context, const engine::RenderingData& data) override;
  // Drops the outline pass, the camera target and the material, and lets
  // the temporary target go.
  void Release();

 private:
  std::string _ProfilerTag;
  std::shared_ptr<engine::Material> _MergeMaterial;
  OutlinePass* _OutlinePass;
  std::string _CameraColorRTHandle;
  std::unique_ptr<engine::RTHandle> _TempRTHandle;
};
