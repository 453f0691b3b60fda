/*
 * Gives the object's mesh renderer its own material copy at Start, then lets a slider and a toggle
 * write a float and a keyword on that copy. Start also fills _meshrenderer, and while that is
 * empty the two handlers do nothing. OnDestroy empties the renderer's material list.
 */
#include "settings/store/MirelMaterialControl.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace {
constexpr const char* kTag = "MirelMaterialControl";
}  // namespace

void MirelMaterialControl::Start() {
  _meshrenderer = engine::Ref<engine::MeshRenderer>(sceneObject()->GetComponent<engine::MeshRenderer>());
  engine::MeshRenderer* renderer = _meshrenderer.Get();
  if (!renderer) return;
  // The renderer's own copy: changes stay local.
  if (renderer->sharedMaterial()) renderer->material();
}

void MirelMaterialControl::OnDestroy() {
  // The shared material is not put back: sharedMaterial() is null afterwards, so a renderer that
  // outlives this component needs a material set again.
  if (engine::MeshRenderer* renderer = _meshrenderer.Get()) renderer->SetSharedMaterials({});
}

void MirelMaterialControl::UVSpeed1x() {
  engine::MeshRenderer* renderer = _meshrenderer.Get();
  // sharedMaterial() is tested first, so a renderer without a material is never asked for its own
  // copy.
  engine::Material* material = renderer && renderer->sharedMaterial() ? renderer->material() : nullptr;
  if (material && _slidervalue) material->SetFloat("_UVSpeed1x", _slidervalue->value());
}

void MirelMaterialControl::ToggleClick(engine::Toggle* toggle) {
  engine::MeshRenderer* renderer = _meshrenderer.Get();
  engine::Material* material = renderer && renderer->sharedMaterial() ? renderer->material() : nullptr;
  if (!material || !toggle) return;
  if (toggle->isOn()) {
    material->EnableKeyword("USEALPHAPANNING");
    engine::Log::Info(kTag, "\xEC\xBC\x9C\xEC\xA7\x90 ON \xEC\xBC\x9C\xEC\xA7\x90 ON \xEC\xBC\x9C\xEC\xA7\x90 ON");
  } else {
    material->DisableKeyword("USEALPHAPANNING");
    engine::Log::Info(kTag, "\xEA\xBA\xBC\xEC\xA7\x90 OFF \xEA\xBA\xBC\xEC\xA7\x90 OFF \xEA\xBA\xBC\xEC\xA7\x90 OFF");
  }
}
