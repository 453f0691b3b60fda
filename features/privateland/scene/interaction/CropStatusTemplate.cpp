/*
 * Puts a mesh renderer on the given root as the marker and, if the parameters ask for it, adds a
 * child that serves as the gauge. Register enters Build in the template registry under kBuilder.
 */
#include "features/privateland/scene/interaction/CropStatusTemplate.h"

#include <string>

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Bounds.h"
#include "engine/render/MeshRenderer.h"
#include "features/privateland/scene/interaction/ComponentCrop.h"

void CropStatusTemplate::Build(engine::SceneObject& root, const engine::TemplateParams& params) {
  if (auto* mark = root.AddComponent<engine::MeshRenderer>()) mark->SetLocalBounds(engine::Bounds({0, 0.2f, 0}, {0.3f, 0.3f, 0.05f}));
  const auto fill = params.find("fill");
  // The value is compared as text, so "true" or "01" gives the plain marker, just as a missing key
  // does.
  if (fill == params.end() || fill->second != "1") return;
  engine::SceneObject* gauge = engine::SceneObject::Create(PrivateLand::ComponentCrop::kFillName, root.transform());
  if (auto* bar = gauge->AddComponent<engine::MeshRenderer>()) bar->SetLocalBounds(engine::Bounds({0, 0, 0}, {0.4f, 0.06f, 0.02f}));
}

void CropStatusTemplate::Register() { engine::TemplateRegistry::Register(std::string(kBuilder), &Build); }
