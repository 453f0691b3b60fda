#include "actor/presentation/headinfo/UIBillboardGage.h"

#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Renderer.h"

void UIBillboardGage::SetProgressRenderer(engine::Renderer* renderer) { _progressRenderer = renderer; }

void UIBillboardGage::SetFillAmount(float value) {
  engine::Renderer* renderer = _progressRenderer.Get();
  if (!renderer) return;
  engine::MaterialPropertyBlock block;
  renderer->GetPropertyBlock(block);
  block.SetFloat(kFillProperty, value);
  renderer->SetPropertyBlock(block);
}

void UIBillboardGage::OnDestroy() { _progressRenderer = nullptr; }
