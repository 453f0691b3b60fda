/*
 * The merge pass binds the finished outline image as a global texture, then sends the camera image
 * through the merge material into a temporary target and back. Setup must run before execution, as
 * it stores the camera target's name and allocates the temporary. The outline pass is borrowed,
 * not owned, and must outlive this pass or be dropped by the release.
 */
#include "actor/presentation/render/OutlineMergePass.h"

#include "actor/presentation/render/OutlinePass.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/CommandBufferPool.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScriptableRenderContext.h"
#include "engine/render/ScriptableRenderer.h"

OutlineMergePass::OutlineMergePass(OutlinePass& outlinePass, std::shared_ptr<engine::Material> mergeMaterial,
                                   std::string profilerTag)
    : _ProfilerTag(std::move(profilerTag)), _MergeMaterial(std::move(mergeMaterial)), _OutlinePass(&outlinePass) {
  renderPassEvent = engine::RenderPassEvent::BeforeRenderingPostProcessing;
}

void OutlineMergePass::OnCameraSetup(engine::CommandBuffer& cmd, const engine::RenderingData& data,
                                     engine::ScriptableRenderer& renderer) {
  engine::RTHandle* color = renderer.cameraColorTargetHandle();
  _CameraColorRTHandle = color && color->rt() ? color->name() : std::string("CameraColor");
  engine::RenderTextureDescriptor descriptor = data.cameraTargetDescriptor;
  // The target only holds colour for the copies, so it needs no depth buffer.
  descriptor.depthBufferBits = 0;
  // It shares its name with the outline pass's temporary, but this is a separate handle of full
  // camera size.
  engine::RTHandle::ReAllocateIfNeeded(_TempRTHandle, descriptor, OutlinePass::TEMP, engine::FilterMode::Bilinear,
                                       engine::TextureWrapMode::Repeat, 1, 0.0f);
  cmd.Record("ConfigureTarget " + _TempRTHandle->name());
}

void OutlineMergePass::Execute(engine::ScriptableRenderContext& context, const engine::RenderingData&) {
  if (!_OutlinePass || !_TempRTHandle) return;
  engine::CommandBuffer* cmd = engine::CommandBufferPool::Get(_ProfilerTag);
  cmd->Record("BeginSample " + _ProfilerTag);
  engine::RTHandle* screenCopy = _OutlinePass->ScreenCopyTextureHandle();
  const std::string image = screenCopy && screenCopy->rt() ? screenCopy->name() : OutlinePass::SCREEN_COPY;
  // The outline image takes over the name under which the outline pass bound its widened
  // silhouette, so this must follow that pass.
  cmd->Record("SetGlobalTexture " + std::string(OutlinePass::INFLATED) + " " + image);
  const std::string material = _MergeMaterial ? _MergeMaterial->name() : std::string("none");
  // The blend goes through the temporary because a blit should not read and write the same target.
  cmd->Record("Blit " + _CameraColorRTHandle + " -> " + _TempRTHandle->name() + " " + material);
  cmd->Record("Blit " + _TempRTHandle->name() + " -> " + _CameraColorRTHandle);
  cmd->Record("EndSample " + _ProfilerTag);
  context.ExecuteCommandBuffer(*cmd);
  cmd->Clear();
  engine::CommandBufferPool::Release(cmd);
}

void OutlineMergePass::Release() {
  // Setup never restores this pointer, so a released pass does nothing when executed, and a new
  // one has to be built.
  _OutlinePass = nullptr;
  _CameraColorRTHandle.clear();
  _MergeMaterial.reset();
  _TempRTHandle.reset();
}
