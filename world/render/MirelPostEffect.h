#pragma once

#include <memory>

#include "engine/render/ImageEffect.h"

namespace engine {
class Material;
}

// A colour-grading image effect on a camera: off until something enables
// it; with a vignetting of exactly 0 the image passes unchanged, otherwise
// the four intensities go to the material, which draws the image.
class MirelPostEffect : public engine::ImageEffect {
 public:
  float VignettingIntensity() const { return vignettingIntensity; }
  void SetVignettingIntensity(float v) { vignettingIntensity = v; }
  float SaturationIntensity() const { return saturationIntensity; }
  void SetSaturationIntensity(float v) { saturationIntensity = v; }
  float ContrastIntensity() const { return contrastIntensity; }
  void SetContrastIntensity(float v) { contrastIntensity = v; }
  float BrightnessIntensity() const { return brightnessIntensity; }
  void SetBrightnessIntensity(float v) { brightnessIntensity = v; }

  void OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) override;

  std::shared_ptr<engine::Material> material;

 private:
  void Awake() override;
  void OnDestroy() override;

  float vignettingIntensity = 0.7f;
  float saturationIntensity = 1.0f;
  float contrastIntensity = 1.0f;
  float brightnessIntensity = 0.0f;
};
