/*
 * Runs one camera's frame: it resets the context, fits the colour and depth targets, collects
 * passes from the active features, sorts them and runs them. Passes are held as plain pointers, so
 * whoever enqueues one must keep it alive while it may still be read through activePasses().
 */
#include "engine/render/ScriptableRenderer.h"

#include <algorithm>

#include "engine/render/CommandBuffer.h"
#include "engine/render/CommandBufferPool.h"
#include "engine/render/ScriptableRenderPass.h"
#include "engine/render/ScriptableRendererFeature.h"

namespace engine {

ScriptableRenderer::ScriptableRenderer() = default;

ScriptableRenderer::~ScriptableRenderer() {
  for (auto& f : features_) f->Dispose();
}

void ScriptableRenderer::AddFeature(std::shared_ptr<ScriptableRendererFeature> feature) {
  if (!feature) return;
  feature->Create();
  features_.push_back(std::move(feature));
}

void ScriptableRenderer::EnqueuePass(ScriptableRenderPass* pass) {
  if (pass) queue_.push_back(pass);
}

void ScriptableRenderer::RenderCamera(const RenderingData& data) {
  context_.Clear();
  queue_.clear();
  RenderTextureDescriptor colorDesc = data.cameraTargetDescriptor;
  colorDesc.depthBufferBits = 0;
  RTHandle::ReAllocateIfNeeded(color_, colorDesc, "_CameraColorTexture");
  RenderTextureDescriptor depthDesc = data.cameraTargetDescriptor;
  depthDesc.colorFormat = RenderTextureFormat::Depth;
  // The depth target needs depth bits even when the camera's description asks for none.
  if (depthDesc.depthBufferBits == 0) depthDesc.depthBufferBits = 32;
  RTHandle::ReAllocateIfNeeded(depth_, depthDesc, "_CameraDepthAttachment");

  for (auto& f : features_)
    if (f->isActive()) f->AddRenderPasses(*this, data);
  // Sorting and running use a copy, so a pass enqueued while others run does not disturb the
  // loops; it is dropped when the queue is cleared at the end.
  ran_ = queue_;
  std::stable_sort(ran_.begin(), ran_.end(), [](const ScriptableRenderPass* a, const ScriptableRenderPass* b) {
    return a->renderPassEvent < b->renderPassEvent;
  });
  for (ScriptableRenderPass* pass : ran_) {
    CommandBuffer* cmd = CommandBufferPool::Get("Setup");
    pass->OnCameraSetup(*cmd, data, *this);
    context_.ExecuteCommandBuffer(*cmd);
    CommandBufferPool::Release(cmd);
    pass->Execute(context_, data);
  }
  // Clean-up waits until every pass has executed, so a later pass can still use what an earlier
  // one set up.
  for (ScriptableRenderPass* pass : ran_) {
    CommandBuffer* cmd = CommandBufferPool::Get("Cleanup");
    pass->OnCameraCleanup(*cmd);
    CommandBufferPool::Release(cmd);
  }
  queue_.clear();
}

}  // namespace engine
