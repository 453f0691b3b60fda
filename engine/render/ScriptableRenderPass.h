#pragma once

#include "engine/render/CommandBuffer.h"
#include "engine/render/RenderingData.h"
#include "engine/render/ScriptableRenderContext.h"

namespace engine {

class ScriptableRenderer;

// Points in a camera's frame where passes run, in order.
namespace RenderPassEvent {
inline constexpr int BeforeRendering = 0;
inline constexpr int BeforeRenderingShadows = 50;
inline constexpr int BeforeRenderingPrePasses = 150;
inline constexpr int BeforeRenderingOpaques = 250;
inline constexpr int AfterRenderingOpaques = 300;
inline constexpr int BeforeRenderingSkybox = 350;
inline constexpr int BeforeRenderingTransparents = 450;
inline constexpr int AfterRenderingTransparents = 500;
inline constexpr int BeforeRenderingPostProcessing = 550;
inline constexpr int AfterRenderingPostProcessing = 600;
inline constexpr int AfterRendering = 1000;
}  // namespace RenderPassEvent

// One pass of a camera's frame. The renderer calls OnCameraSetup, then
// Execute, then OnCameraCleanup, for each pass it was given this frame in
// event order.
class ScriptableRenderPass {
 public:
  virtual ~ScriptableRenderPass() = default;
  int renderPassEvent = RenderPassEvent::AfterRenderingOpaques;

  virtual void OnCameraSetup(CommandBuffer& cmd, const RenderingData& data, ScriptableRenderer& renderer) {
    (void)cmd, (void)data, (void)renderer;
  }
  virtual void Execute(ScriptableRenderContext& context, const RenderingData& data) = 0;
  virtual void OnCameraCleanup(CommandBuffer& cmd) { (void)cmd; }
};

}  // namespace engine
