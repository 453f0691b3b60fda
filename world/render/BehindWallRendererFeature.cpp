/*
 * Sets up two object-drawing passes and hands them to the renderer. Create fills one settings
 * record for each pass and turns it into a pass through MakePass; AddRenderPasses then only
 * enqueues pointers to them, so the feature keeps ownership and Create must have run before. Both
 * passes share one layer mask and one render event, so the order of enqueueing is what puts the
 * silhouette first.
 */
#include "world/render/BehindWallRendererFeature.h"

#include "engine/core/Layers.h"
#include "engine/render/Material.h"
#include "engine/render/ScriptableRenderer.h"

std::unique_ptr<RenderObjectsPass> BehindWallRendererFeature::MakePass(const RenderObjectsSettings& s) {
  auto pass = std::make_unique<RenderObjectsPass>(s.passTag, s.Event, s.filterSettings.PassNames,
                                                  s.filterSettings.RenderQueueType, s.filterSettings.LayerMask,
                                                  s.cameraSettings);
  pass->overrideMaterial = s.overrideMaterial;
  pass->overrideMaterialPassIndex = s.overrideMaterialPassIndex;
  // Create sets this flag in both records but leaves the stencil flag at its default, so depth is
  // the part of the render state that the two passes override.
  if (s.overrideDepthState) pass->SetDetphState(s.enableWrite, s.depthCompareFunction);
  if (s.stencilSettings.overrideStencilState) {
    pass->SetStencilState(s.stencilSettings.stencilReference, s.stencilSettings.stencilCompareFunction,
                          s.stencilSettings.passOperation, s.stencilSettings.failOperation,
                          s.stencilSettings.zFailOperation);
  }
  return pass;
}

void BehindWallRendererFeature::Create() {
  // The program carries the silhouette material's stand-in.
  if (!DepthMaterial) DepthMaterial = std::make_shared<engine::Material>(nullptr, kDepthMaterialName);
  const int layer = engine::Layers::NameToLayer(kCharacterLayer);
  // A negative layer would make the shift undefined, so it gives mask 0, which selects no layer;
  // layer 12 gives 4096.
  const int mask = layer >= 0 ? 1 << layer : 0;

  m_DepthSettings = RenderObjectsSettings{};
  m_DepthSettings.enableWrite = false;
  m_DepthSettings.overrideDepthState = true;
  // Greater passes where the depth already stored is nearer than the character. Depth writing must
  // stay off: a silhouette that stored its own depth would let the next pass, which tests with
  // LessEqual, draw the character over the wall.
  m_DepthSettings.depthCompareFunction = engine::CompareFunction::Greater;
  m_DepthSettings.Event = engine::RenderPassEvent::AfterRenderingOpaques;
  m_DepthSettings.overrideMaterial = DepthMaterial;
  m_DepthSettings.overrideMaterialPassIndex = 0;
  m_DepthSettings.filterSettings.LayerMask = mask;
  m_DepthSettings.filterSettings.RenderQueueType = RenderQueueType::Opaque;
  m_DepthSettings.cameraSettings.overrideCamera = true;

  m_OrigSettings = RenderObjectsSettings{};
  m_OrigSettings.overrideDepthState = true;
  m_OrigSettings.depthCompareFunction = engine::CompareFunction::LessEqual;
  m_OrigSettings.enableWrite = true;
  m_OrigSettings.Event = engine::RenderPassEvent::AfterRenderingOpaques;
  m_OrigSettings.filterSettings.LayerMask = mask;
  m_OrigSettings.filterSettings.RenderQueueType = RenderQueueType::Opaque;
  m_OrigSettings.cameraSettings.overrideCamera = false;

  m_DepthPass = MakePass(m_DepthSettings);
  m_OrigPass = MakePass(m_OrigSettings);
}

void BehindWallRendererFeature::AddRenderPasses(engine::ScriptableRenderer& renderer, const engine::RenderingData&) {
  renderer.EnqueuePass(m_DepthPass.get());
  renderer.EnqueuePass(m_OrigPass.get());
}
