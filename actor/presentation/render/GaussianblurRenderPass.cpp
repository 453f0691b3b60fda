/*
 * Setup stores the name of the camera's colour target, execution turns the copy plan into text
 * commands on a pooled buffer, and cleanup records the release of the two temporary targets.
 * Execution reads the name that setup stored, so setup must run first for each camera. The targets
 * are requested in execution but released in cleanup, so the two must stay in step when a buffer
 * is added or renamed.
 */
#include "actor/presentation/render/GaussianblurRenderPass.h"

#include <algorithm>

#include "engine/render/CommandBuffer.h"
#include "engine/render/CommandBufferPool.h"
#include "engine/render/Material.h"
#include "engine/render/RTHandle.h"
#include "engine/render/ScriptableRenderContext.h"
#include "engine/render/ScriptableRenderer.h"

GaussianblurRenderPass::GaussianblurRenderPass(int passEvent, std::shared_ptr<engine::Material> material)
    : _material(std::move(material)) {
  renderPassEvent = passEvent;
}

std::vector<GaussianblurRenderPass::Copy> GaussianblurRenderPass::Plan(int blurStep, const std::string& destination) {
  const std::string one = PROPERTY_TEMPBUFFER_1;
  const std::string two = PROPERTY_TEMPBUFFER_2;
  // The first pair reads the destination itself, so it stands outside the loop, which counts from
  // 1 to allow for it. With blurStep 3 the plan has 2 + 2 * 2 + 1 = 7 copies; with 1, 0 or a
  // negative value it has 3.
  std::vector<Copy> copies{{destination, one, 0}, {one, two, 1}};
  for (int i = 1; i < blurStep; ++i) {
    copies.push_back({two, one, 0});
    copies.push_back({one, two, 1});
  }
  // Each pair ends in the second buffer, so the copy back reads from there.
  copies.push_back({two, destination, -1});
  return copies;
}

void GaussianblurRenderPass::OnCameraSetup(engine::CommandBuffer&, const engine::RenderingData&,
                                           engine::ScriptableRenderer& renderer) {
  engine::RTHandle* color = renderer.cameraColorTargetHandle();
  _destination = color && color->rt() ? color->name() : std::string("CameraColor");
}

void GaussianblurRenderPass::Execute(engine::ScriptableRenderContext& context, const engine::RenderingData& data) {
  engine::CommandBuffer* cmd = engine::CommandBufferPool::Get(PASS_TAG);
  const int width = data.cameraTargetDescriptor.width;
  const int height = data.cameraTargetDescriptor.height;
  for (const char* target : {PROPERTY_TEMPBUFFER_1, PROPERTY_TEMPBUFFER_2}) {
    cmd->Record("GetTemporaryRT " + std::string(target) + " " + std::to_string(width) + "x" +
                std::to_string(height) + " depth 0 Bilinear");
  }
  const std::string material = _material ? _material->name() : std::string("none");
  for (const Copy& copy : Plan(blurStep, _destination)) {
    std::string line = "Blit " + copy.source + " -> " + copy.destination;
    // A plain copy has pass -1 and names no material.
    if (copy.pass >= 0) line += " " + material + " " + std::to_string(copy.pass);
    cmd->Record(line);
  }
  context.ExecuteCommandBuffer(*cmd);
  engine::CommandBufferPool::Release(cmd);
}

void GaussianblurRenderPass::OnCameraCleanup(engine::CommandBuffer& cmd) {
  cmd.Record(std::string("ReleaseTemporaryRT ") + PROPERTY_TEMPBUFFER_1);
  cmd.Record(std::string("ReleaseTemporaryRT ") + PROPERTY_TEMPBUFFER_2);
}
