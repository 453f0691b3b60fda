/*
 * Draws a test button through an immediate-mode GUI handler that lives between OnEnable and
 * OnDisable, and copies slider values into material parameters.
 */
#include "settings/debug/mireltestscene.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/GUI.h"
#include "engine/ui/Slider.h"
#include "services/HudFace.h"

void mireltestscene::OnEnable() {
  _guiId = engine::GUI::AddOnGUI(this, [] {
    if (engine::GUI::Button(engine::Rect(kX, kY, kWidth, kHeight), "TEST"))
      HudFace::Get().PlayWaveTitle(kWaveTitle, kWaveSeconds);
  });
}

// Takes the id OnEnable stored, so the handler does not go on drawing while the object is
// disabled.
void mireltestscene::OnDisable() { engine::GUI::RemoveOnGUI(_guiId); }

void mireltestscene::blendpower() { SetMaterialFloat("_Cliff_Blend_Power", powerSlider.Get()); }

void mireltestscene::blendtile() { SetMaterialFloat("_Blend_Tile", tileSlider.Get()); }

// An unset renderer, material or slider leaves the parameter as it was.
void mireltestscene::SetMaterialFloat(const char* name, const engine::Slider* slider) {
  engine::MeshRenderer* renderer = meshRenderer.Get();
  engine::Material* material = renderer ? renderer->material() : nullptr;
  if (material && slider) material->SetFloat(name, slider->value());
}
