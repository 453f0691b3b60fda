/*
 * Passes a fill value on to one bar renderer as a property override, and lets go of that renderer
 * when the component is destroyed.
 */
#include "actor/presentation/headinfo/UIBillboardGage.h"

#include "actor/presentation/headinfo/RendererOverrides.h"
#include "engine/render/Renderer.h"

void UIBillboardGage::SetProgressRenderer(engine::Renderer* renderer) { _progressRenderer = renderer; }

void UIBillboardGage::SetFillAmount(float value) {
  if (engine::Renderer* renderer = _progressRenderer.Get()) RendererOverrides::SetFloat(*renderer, kFillProperty, value);
}

void UIBillboardGage::OnDestroy() { _progressRenderer = nullptr; }
