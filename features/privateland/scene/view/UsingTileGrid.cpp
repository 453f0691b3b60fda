/*
 * Draws the footprint of an object as a square turned to a facing and stretched to a number of
 * tiles. The builder supplies the parts and a one-unit square; Set then shapes it and SetColor
 * tints it. The two can be called in either order, since they change different properties, and
 * both leave the material alone when no renderer is found.
 */
#include "features/privateland/scene/view/UsingTileGrid.h"

#include <memory>
#include <string>

#include "engine/assets/TemplateParams.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "features/privateland/scene/geometry/TilePanelLayout.h"

namespace PrivateLand {

namespace {

constexpr const char* kBaseMap = "_BaseMap";

void Build(engine::SceneObject& root, const engine::TemplateParams& /*params*/) {
  engine::MeshRenderer* renderer = root.AddComponent<engine::MeshRenderer>();
  auto material = std::make_shared<engine::Material>(nullptr, "TileGrid");
  material->SetTextureScale(kBaseMap, {1.0f, 1.0f});
  renderer->SetSharedMaterial(material);
  // One unit on each side here, unlike the 0.5 square of TileGrid, which is why Set multiplies by
  // 0.5.
  renderer->SetLocalBounds(engine::Bounds({0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 1.0f}));
  root.AddComponent<UsingTileGrid>();
}

}  // namespace

void UsingTileGrid::RegisterTemplate() { engine::TemplateRegistry::Register(std::string(kBuilder), &Build); }

engine::MeshRenderer* UsingTileGrid::Renderer() {
  if (renderer_.Get() == nullptr) renderer_ = GetComponentInChildren<engine::MeshRenderer>(true);
  return renderer_.Get();
}

UsingTileGrid* UsingTileGrid::Set(const engine::Vector3Int& direction, const engine::Vector2Int& size) {
  transform()->SetLocalEulerAngles(TilePanelLayout::LocalEulerOf(direction));
  // A tile is 0.5 units wide, so a size of (3, 2) gives a square of 1.5 by 1.0 units with three by
  // two texture repeats. The local position is left to the caller.
  transform()->SetLocalScale({static_cast<float>(size.x) * 0.5f, 0.5f, static_cast<float>(size.y) * 0.5f});
  if (engine::MeshRenderer* renderer = Renderer()) {
    if (engine::Material* material = renderer->material()) {
      material->SetTextureScale(kBaseMap, {static_cast<float>(size.x), static_cast<float>(size.y)});
    }
  }
  return this;
}

UsingTileGrid* UsingTileGrid::SetColor(const engine::Color& colour) {
  // Stored before the renderer is looked up, so Colour() reports the last request even if nothing
  // could be tinted.
  colour_ = colour;
  if (engine::MeshRenderer* renderer = Renderer()) {
    if (engine::Material* material = renderer->material()) material->SetColor(colour);
  }
  return this;
}

}  // namespace PrivateLand
