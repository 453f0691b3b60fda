/*
 * Builds housing models from template parameters: a registered function gives the model's root a
 * mesh renderer and reads its bounds out of text, and one call registers it along with the two
 * grids' templates.
 */
#include "features/privateland/scene/view/HousingModelTemplate.h"

#include <sstream>
#include <string>

#include "engine/assets/TemplateParams.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Bounds.h"
#include "engine/render/MeshRenderer.h"
#include "features/privateland/scene/view/TileGrid.h"
#include "features/privateland/scene/view/UsingTileGrid.h"

namespace {

void Build(engine::SceneObject& root, const engine::TemplateParams& params) {
  engine::MeshRenderer* renderer = root.AddComponent<engine::MeshRenderer>();
  const auto it = params.find("bounds");
  if (renderer == nullptr || it == params.end()) return;
  std::istringstream in(it->second);
  float c[3] = {};
  float s[3] = {};
  // All six numbers must parse before the bounds are set: "0 1 0 2 2" has five and changes
  // nothing.
  if (!(in >> c[0] >> c[1] >> c[2] >> s[0] >> s[1] >> s[2])) return;
  renderer->SetLocalBounds(engine::Bounds({c[0], c[1], c[2]}, {s[0], s[1], s[2]}));
}

}  // namespace

void HousingModelTemplate::Register() {
  engine::TemplateRegistry::Register(std::string(kBuilder), &Build);
  PrivateLand::UsingTileGrid::RegisterTemplate();
  PrivateLand::TileGrid::RegisterTemplate();
}
