/*
 * Builds the blur material and its pass once in Create, then queues that pass for each camera
 * render with the current step count.
 */
#include "actor/presentation/render/GaussianblurRenderFeature.h"

#include <cmath>
#include <string>

#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/ScriptableRenderer.h"
#include "engine/render/Shader.h"

std::array<float, GaussianblurRenderFeature::KERNEL_RADIUS + 1> GaussianblurRenderFeature::KernelWeights(float sigma) {
  std::array<float, KERNEL_RADIUS + 1> weights{};
  float sum = 0.0f;
  for (int i = 0; i <= KERNEL_RADIUS; ++i) {
    // For sigma 2 the raw values are 1, 0.882, 0.607, 0.325 and 0.135. Side taps count twice, so
    // the sum is about 4.898 and the centre weight becomes about 0.204. A sigma of zero would
    // divide zero by zero.
    weights[static_cast<std::size_t>(i)] = std::exp(-static_cast<float>(i * i) / (2.0f * sigma * sigma));
    sum += i == 0 ? weights[0] : 2.0f * weights[static_cast<std::size_t>(i)];
  }
  for (float& w : weights) w /= sum;
  return weights;
}

void GaussianblurRenderFeature::Create() {
  // A repeated Create keeps the material and its weights but makes a new pass.
  if (!_material) {
    _material = std::make_shared<engine::Material>(engine::Shader::Find(SHADER_NAME), SHADER_NAME);
    const auto weights = KernelWeights(KERNEL_SIGMA);
    for (std::size_t i = 0; i < weights.size(); ++i) _material->SetFloat("_Weight" + std::to_string(i), weights[i]);
  }
  _renderPass = std::make_unique<GaussianblurRenderPass>(passEvent, _material);
}

void GaussianblurRenderFeature::AddRenderPasses(engine::ScriptableRenderer& renderer, const engine::RenderingData&) {
  if (!_renderPass) return;
  // Copied on each call, so a changed step count takes effect without another Create.
  _renderPass->blurStep = blurStep;
  renderer.EnqueuePass(_renderPass.get());
}

void GaussianblurRenderFeature::Dispose() {
  if (_material) engine::Object::Destroy(_material.get());
  _material.reset();
}
