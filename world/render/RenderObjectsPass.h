#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/FilteringSettings.h"
#include "engine/render/RenderStateBlock.h"
#include "engine/render/ScriptableRenderPass.h"
#include "world/render/RenderObjectsSettings.h"

namespace engine {
class Material;
}

// Draws the objects of some layers again after the opaque ones: its shader
// passes, an optional override material, depth and stencil overrides and,
// with the camera override, a projection whose far plane is the
// behind-wall distance.
class RenderObjectsPass : public engine::ScriptableRenderPass {
 public:
  RenderObjectsPass(std::string profilerTag, int renderPassEvent, std::vector<std::string> shaderTags,
                    RenderQueueType renderQueueType, int layerMask, CustomCameraSettings cameraSettings);

  void SetDetphState(bool writeEnabled, engine::CompareFunction function);
  void SetStencilState(int reference, engine::CompareFunction compareFunction, engine::StencilOp passOp,
                       engine::StencilOp failOp, engine::StencilOp zFailOp);
  void Execute(engine::ScriptableRenderContext& context, const engine::RenderingData& data) override;

  std::shared_ptr<engine::Material> overrideMaterial;
  int overrideMaterialPassIndex = 0;

  RenderQueueType renderQueueType() const { return renderQueueType_; }
  const engine::FilteringSettings& filteringSettings() const { return m_FilteringSettings; }
  const std::vector<std::string>& shaderTagIdList() const { return m_ShaderTagIdList; }
  const engine::RenderStateBlock& renderStateBlock() const { return m_RenderStateBlock; }
  const std::string& profilerTag() const { return m_ProfilerTag; }

 private:
  RenderQueueType renderQueueType_;
  engine::FilteringSettings m_FilteringSettings;
  CustomCameraSettings m_CameraSettings;
  std::string m_ProfilerTag;
  std::vector<std::string> m_ShaderTagIdList;
  engine::RenderStateBlock m_RenderStateBlock;
};
