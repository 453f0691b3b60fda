#pragma once

#include <array>
#include <memory>

#include "actor/presentation/render/GaussianblurRenderPass.h"
#include "engine/render/ScriptableRendererFeature.h"

namespace engine {
class Material;
}

// The renderer feature that blurs the camera image before post-processing
// (normally off; the camera turns it on for the one frame it captures a
// blurred background). Its material is made from the blur shader, with the
// weights of a separable Gaussian for its horizontal (0) and vertical (1)
// passes.
class GaussianblurRenderFeature : public engine::ScriptableRendererFeature {
 public:
  static constexpr const char* SHADER_NAME = "Hidden/CustomRenderFeature/Gaussianblur";
  // Taps of the kernel on each side of the centre, and its deviation.
  static constexpr int KERNEL_RADIUS = 4;
  static constexpr float KERNEL_SIGMA = 2.0f;

  int passEvent = engine::RenderPassEvent::BeforeRenderingPostProcessing;
  int blurStep = 8;

  // Normalised weights of the centre tap and each side tap (the centre plus
  // twice the side taps sum to 1).
  static std::array<float, KERNEL_RADIUS + 1> KernelWeights(float sigma);

  void Create() override;
  void AddRenderPasses(engine::ScriptableRenderer& renderer, const engine::RenderingData& data) override;
  void Dispose() override;

  GaussianblurRenderPass* renderPass() const { return _renderPass.get(); }
  const std::shared_ptr<engine::Material>& material() const { return _material; }

 private:
  std::unique_ptr<GaussianblurRenderPass> _renderPass;
  std::shared_ptr<engine::Material> _material;
};
