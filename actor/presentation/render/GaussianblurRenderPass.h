#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/ScriptableRenderPass.h"

namespace engine {
class Material;
class RTHandle;
}  // namespace engine

// Blurs the camera's colour target in place: the material's two passes run
// back and forth between two temporary targets of the camera's size
// `blurStep` times (at least once), then the result is copied back. Each
// copy is recorded on the command buffer ("Blit source -> destination
// material pass"), which the render context executes.
class GaussianblurRenderPass : public engine::ScriptableRenderPass {
 public:
  static constexpr const char* PASS_TAG = "GaussianblurRenderPass";
  static constexpr const char* PROPERTY_TEMPBUFFER_1 = "_TempBuffer_1";
  static constexpr const char* PROPERTY_TEMPBUFFER_2 = "_TempBuffer_2";

  // One copy of a run: from, to, and the material pass (-1: a plain copy).
  struct Copy {
    std::string source;
    std::string destination;
    int pass = -1;
    friend bool operator==(const Copy&, const Copy&) = default;
  };

  GaussianblurRenderPass(int passEvent, std::shared_ptr<engine::Material> material);

  int blurStep = 8;

  // The copies that blur `destination` with `blurStep` pass pairs.
  static std::vector<Copy> Plan(int blurStep, const std::string& destination);

  void OnCameraSetup(engine::CommandBuffer& cmd, const engine::RenderingData& data,
                     engine::ScriptableRenderer& renderer) override;
  void Execute(engine::ScriptableRenderContext& context, const engine::RenderingData& data) override;
  void OnCameraCleanup(engine::CommandBuffer& cmd) override;

 private:
  std::shared_ptr<engine::Material> _material;
  std::string _destination;
};
