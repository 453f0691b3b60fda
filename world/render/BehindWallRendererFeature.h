#pragma once

#include <memory>

#include "engine/render/ScriptableRendererFeature.h"
#include "world/render/RenderObjectsPass.h"
#include "world/render/RenderObjectsSettings.h"

namespace engine {
class Material;
}

// Draws characters standing behind walls a second time: after the opaque
// objects, a silhouette pass over the layer "Character" with the
// "BehindWall" material where the depth test finds geometry in front
// (greater, no depth write, its far plane the behind-wall distance), then a
// normal pass that draws the characters again with their own materials.
class BehindWallRendererFeature : public engine::ScriptableRendererFeature {
 public:
  static constexpr const char* kCharacterLayer = "Character";
  static constexpr const char* kDepthMaterialName = "BehindWall";

  void Create() override;
  void AddRenderPasses(engine::ScriptableRenderer& renderer, const engine::RenderingData& data) override;

  std::shared_ptr<engine::Material> DepthMaterial;
  const RenderObjectsPass* depthPass() const { return m_DepthPass.get(); }
  const RenderObjectsPass* origPass() const { return m_OrigPass.get(); }

 private:
  static std::unique_ptr<RenderObjectsPass> MakePass(const RenderObjectsSettings& settings);

  RenderObjectsSettings m_DepthSettings;
  RenderObjectsSettings m_OrigSettings;
  std::unique_ptr<RenderObjectsPass> m_DepthPass;
  std::unique_ptr<RenderObjectsPass> m_OrigPass;
};
