/*
 * Setup resolves the camera's targets, allocates four of its own and directs drawing to the basis
 * target. Execution then records the whole chain: silhouettes into the basis, a half-size copy
 * that is widened, and the outline image that the merge pass later picks up. The objects come from
 * the outline system and the colour from the feature's static field, both read anew on each run.
 * The materials belong to the feature and are held by reference, so they must outlive this pass.
 */
#include "actor/presentation/render/OutlinePass.h"

#include "actor/presentation/render/OutlineFeature.h"
#include "actor/presentation/render/OutlineMaterials.h"
#include "actor/presentation/render/OutlineSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/CommandBufferPool.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScriptableRenderContext.h"
#include "engine/render/ScriptableRenderer.h"

namespace {

// A handle without a texture counts as missing, so commands always have a name to record.
std::string NameOf(const engine::RTHandle* handle, const char* fallback) {
  return handle && handle->rt() ? handle->name() : std::string(fallback);
}

std::string ColorText(const engine::Color& c) {
  return std::to_string(c.r) + " " + std::to_string(c.g) + " " + std::to_string(c.b) + " " + std::to_string(c.a);
}

// The descriptor is taken by value, so clearing its depth bits leaves the caller's copy alone. An
// existing target is replaced only when it no longer fits the descriptor.
void Allocate(std::unique_ptr<engine::RTHandle>& handle, engine::RenderTextureDescriptor descriptor, const char* name) {
  descriptor.depthBufferBits = 0;
  engine::RTHandle::ReAllocateIfNeeded(handle, descriptor, name, engine::FilterMode::Bilinear,
                                       engine::TextureWrapMode::Repeat, 1, 0.0f);
}

}  // namespace

OutlinePass::OutlinePass(OutlineMaterials& materials, std::string profilerTag)
    : _ProfilerTag(std::move(profilerTag)), _OutlineMaterials(materials) {
  // This runs well before the merge pass, which needs the finished outline image.
  renderPassEvent = engine::RenderPassEvent::BeforeRenderingOpaques;
}

engine::RenderTextureDescriptor OutlinePass::HalfSize(engine::RenderTextureDescriptor descriptor) {
  descriptor.width /= 2;
  descriptor.height /= 2;
  return descriptor;
}

void OutlinePass::OnCameraSetup(engine::CommandBuffer& cmd, const engine::RenderingData& data,
                                engine::ScriptableRenderer& renderer) {
  _CameraDepth = NameOf(renderer.cameraDepthTargetHandle(), "CameraDepth");
  _CameraColorTarget = NameOf(renderer.cameraColorTargetHandle(), "CameraColor");
  const engine::RenderTextureDescriptor& camera = data.cameraTargetDescriptor;
  // The basis keeps the camera's full size because it is drawn against the camera's depth target,
  // and the sizes of the two should match. The other three only take part in blits and can be half
  // as large.
  Allocate(_OutlineBasisTextureHandle, camera, BASIS);
  Allocate(_InflatedIdTextureHandle, HalfSize(camera), INFLATED);
  Allocate(_TempIdTextureHandle, HalfSize(camera), TEMP);
  Allocate(_ScreenCopyTextureHandle, HalfSize(engine::RenderTextureDescriptor(camera)), SCREEN_COPY);
  cmd.Record("SetGlobalColor _Color " + ColorText(OutlineFeature::_OutlineColor));
  cmd.Record("ConfigureTarget " + NameOf(_OutlineBasisTextureHandle.get(), BASIS) + " depth " + _CameraDepth);
  // Clearing to transparent black leaves only the silhouettes of this run in the basis.
  cmd.Record("ConfigureClear Color 0 0 0 0");
}

void OutlinePass::Execute(engine::ScriptableRenderContext& context, const engine::RenderingData&) {
  engine::CommandBuffer* cmd = engine::CommandBufferPool::Get(_ProfilerTag);
  cmd->Record("BeginSample " + _ProfilerTag);
  // The list describes the last run only, so it is emptied even when nothing is drawn afterwards.
  _drawn.clear();
  const std::string unlit = _OutlineMaterials.UnlitMaterial ? _OutlineMaterials.UnlitMaterial->name() : "none";
  // Asking first avoids making the outline system just to find it empty.
  if (OutlineSystem::CheckInstance()) {
    for (const OutlineSystem::Entry& entry : OutlineSystem::instance().list()) {
      for (const engine::Ref<engine::Renderer>& ref : entry.second) {
        engine::Renderer* renderer = ref.Get();
        // A registered renderer may have been destroyed or disabled since it was added, and its
        // entry is not updated for that, so both are checked at each draw.
        if (!renderer || !renderer->enabled()) continue;
        cmd->Record("DrawRenderer " + renderer->sceneObject()->name() + " " + unlit + " 0");
        _drawn.push_back(ref);
      }
    }
  }
  const std::string basis = NameOf(_OutlineBasisTextureHandle.get(), BASIS);
  const std::string inflated = NameOf(_InflatedIdTextureHandle.get(), INFLATED);
  const std::string temp = NameOf(_TempIdTextureHandle.get(), TEMP);
  const std::string screenCopy = NameOf(_ScreenCopyTextureHandle.get(), SCREEN_COPY);
  const auto name = [](const std::shared_ptr<engine::Material>& m) { return m ? m->name() : std::string("none"); };
  // This blit shrinks the silhouette to half size: a basis of 1080x2341 goes into a target of
  // 540x1170.
  cmd->Record("Blit " + basis + " -> " + inflated);
  cmd->Record("Blit " + inflated + " -> " + temp + " " + name(_OutlineMaterials.InflateMaterial));
  // The widened result is copied back so that the inflated target holds the final shape when it is
  // bound below.
  cmd->Record("Blit " + temp + " -> " + inflated);
  if (_OutlineMaterials.OutlineMaterial) _OutlineMaterials.OutlineMaterial->SetColor("_Color", OutlineFeature::_OutlineColor);
  // Both shapes are bound before the last blit, so that its material can use the plain and the
  // widened silhouette together.
  cmd->Record("SetGlobalTexture " + std::string(BASIS) + " " + basis);
  cmd->Record("SetGlobalTexture " + std::string(INFLATED) + " " + inflated);
  cmd->Record("Blit " + _CameraColorTarget + " -> " + screenCopy + " " + name(_OutlineMaterials.OutlineMaterial));
  cmd->Record("EndSample " + _ProfilerTag);
  context.ExecuteCommandBuffer(*cmd);
  engine::CommandBufferPool::Release(cmd);
}

// The next setup allocates the targets again; until then the accessors return null.
void OutlinePass::ReleaseTargets() {
  _OutlineBasisTextureHandle.reset();
  _InflatedIdTextureHandle.reset();
  _TempIdTextureHandle.reset();
  _ScreenCopyTextureHandle.reset();
}
