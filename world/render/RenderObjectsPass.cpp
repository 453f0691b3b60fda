/*
 * Records one extra drawing of filtered objects with its own render state. The constructor fixes
 * the filter and shader passes, the two state setters add overrides, and Execute() combines them
 * with the override material. With the camera override it draws through a projection that ends at
 * the distance BehindWallSystem has computed, and puts the camera's own matrices back afterwards.
 */
#include "world/render/RenderObjectsPass.h"

#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/CommandBufferPool.h"
#include "engine/render/DrawingSettings.h"
#include "engine/render/ScriptableRenderContext.h"
#include "world/render/BehindWallSystem.h"

RenderObjectsPass::RenderObjectsPass(std::string profilerTag, int event, std::vector<std::string> shaderTags,
                                     RenderQueueType renderQueueType, int layerMask,
                                     CustomCameraSettings cameraSettings)
    : renderQueueType_(renderQueueType), m_CameraSettings(cameraSettings), m_ProfilerTag(std::move(profilerTag)) {
  renderPassEvent = event;
  // An empty list would leave no shader pass to draw with, so four default names take its place.
  m_ShaderTagIdList = shaderTags.empty()
                          ? std::vector<std::string>{"SRPDefaultUnlit", "UniversalForward", "UniversalForwardOnly",
                                                     "LightweightForward"}
                          : std::move(shaderTags);
  // The queue type is used twice: here for the range of objects, and in Execute() for their
  // sorting.
  m_FilteringSettings.renderQueueRange = renderQueueType == RenderQueueType::Transparent
                                             ? engine::RenderQueueRange::transparent()
                                             : engine::RenderQueueRange::opaque();
  m_FilteringSettings.layerMask = layerMask;
}

void RenderObjectsPass::SetDetphState(bool writeEnabled, engine::CompareFunction function) {
  // The bit is added to the mask rather than assigned, so depth and stencil overrides can be set
  // in either order. Without a call the mask lacks the bit.
  m_RenderStateBlock.mask |= engine::RenderStateBlock::Depth;
  m_RenderStateBlock.depthState = engine::DepthState{writeEnabled, function};
}

void RenderObjectsPass::SetStencilState(int reference, engine::CompareFunction compareFunction,
                                        engine::StencilOp passOp, engine::StencilOp failOp,
                                        engine::StencilOp zFailOp) {
  m_RenderStateBlock.mask |= engine::RenderStateBlock::Stencil;
  m_RenderStateBlock.stencilReference = reference;
  m_RenderStateBlock.stencilState = engine::StencilState{true, compareFunction, passOp, failOp, zFailOp};
}

// Expects the behind-wall distance to be up to date, since it is read once here for the far plane.
void RenderObjectsPass::Execute(engine::ScriptableRenderContext& context, const engine::RenderingData& data) {
  engine::DrawingSettings drawing;
  drawing.shaderPassNames = m_ShaderTagIdList;
  drawing.sortingCriteria = renderQueueType_ == RenderQueueType::Opaque ? engine::SortingCriteria::CommonOpaque
                                                                        : engine::SortingCriteria::CommonTransparent;
  drawing.overrideMaterial = overrideMaterial;
  drawing.overrideMaterialPassIndex = overrideMaterialPassIndex;

  // One pooled buffer, inside a profiling scope named by the pass.
  engine::CommandBuffer* cmd = engine::CommandBufferPool::Get(m_ProfilerTag);
  cmd->Record("BeginSample " + m_ProfilerTag);
  const engine::Camera* camera = data.cameraObject ? data.cameraObject->GetComponent<engine::Camera>() : nullptr;
  // Without a camera component the override is dropped and the objects are drawn with the matrices
  // already in force.
  const bool overrideCamera = m_CameraSettings.overrideCamera && camera != nullptr;
  const float farPlane = BehindWallSystem::ComputedDistance();
  // Not computed yet (or nearer than the near plane): nothing lies in the
  // silhouette's view.
  if (overrideCamera && farPlane <= camera->nearClipPlane()) {
    // A far plane at or before the near plane would give an unusable projection: with a near plane
    // of 0.3 and a distance of 0, nothing is drawn. The sample is still closed below, so begin and
    // end stay paired.
    cmd->Record("Skip: no behind-wall distance");
  } else {
    if (overrideCamera) {
      // The headless device needs no conversion of the projection.
      const engine::Matrix4x4 projection =
          engine::Matrix4x4::Perspective(camera->fieldOfView(), camera->aspect(), camera->nearClipPlane(), farPlane);
      cmd->SetViewProjectionMatrices(camera->worldToCameraMatrix(), projection);
    }
    // Sent before the draw, so that the new matrices apply to it. The buffer is then cleared, or
    // the last ExecuteCommandBuffer() would send the same commands again.
    context.ExecuteCommandBuffer(*cmd);
    cmd->Clear();
    context.DrawRenderers(data, drawing, m_FilteringSettings, m_RenderStateBlock);
    // Restores the camera's own projection, so that later passes do not inherit the shortened far
    // plane. It is only recorded here and takes effect with the ExecuteCommandBuffer() below.
    if (overrideCamera) cmd->SetViewProjectionMatrices(camera->worldToCameraMatrix(), camera->projectionMatrix());
  }
  cmd->Record("EndSample " + m_ProfilerTag);
  context.ExecuteCommandBuffer(*cmd);
  // Handed back last, as the pool may give the buffer to another user from here on.
  engine::CommandBufferPool::Release(cmd);
}
