/*
 * Draws a camera's image through a grading material, with values sent anew for each image, so a
 * changed intensity shows at the next render.
 */
#include "world/render/MirelPostEffect.h"

#include "engine/render/Graphics.h"
#include "engine/render/Material.h"

void MirelPostEffect::Awake() { SetEnabled(false); }

void MirelPostEffect::OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) {
  if (!material || source == nullptr) return;
  // Zero vignetting bypasses the other three intensities too, and the material keeps its earlier
  // values.
  if (vignettingIntensity == 0.0f) {
    engine::Graphics::Blit(source, destination);
    return;
  }
  material->SetFloat("_VignettingIntensity", vignettingIntensity);
  material->SetFloat("_SaturationIntensity", saturationIntensity);
  material->SetFloat("_ContrastIntensity", contrastIntensity);
  material->SetFloat("_BrightnessIntensity", brightnessIntensity);
  engine::Graphics::Blit(source, destination, material);
}

void MirelPostEffect::OnDestroy() { material = nullptr; }
