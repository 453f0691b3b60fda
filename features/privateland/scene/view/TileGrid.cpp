/*
 * Builds the flat grid that covers a tile panel and turns a ray into a tile index on it. The
 * object starts as one square tile of 0.5 units; SetCount then stretches it by scale and repeats
 * the texture to match, so that collider, drawn square and count_ describe the same area.
 * GetTilePositionByRay reads both the scale and count_, so SetCount has to run before it.
 */
#include "features/privateland/scene/view/TileGrid.h"

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "assets/MirelAddressables.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateParams.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace PrivateLand {

namespace {

constexpr const char* kTileGridBaseMap = "_BaseMap";
constexpr const char* kTileGridBaseColor = "_BaseColor";

void BuildTileGrid(engine::SceneObject& root, const engine::TemplateParams& /*params*/) {
  engine::BoxCollider* box = root.AddComponent<engine::BoxCollider>();
  // With a depth of 0.05 the centre lies at y -0.025, so the box spans y -0.05 to 0 and its top
  // face coincides with the panel's plane.
  box->center = {0.0f, -TileGrid::kDepth * 0.5f, 0.0f};
  box->size = {TileGrid::kTile, TileGrid::kDepth, TileGrid::kTile};
  box->isTrigger = true;
  engine::MeshRenderer* renderer = root.AddComponent<engine::MeshRenderer>();
  auto material = std::make_shared<engine::Material>(nullptr, "TileGrid");
  material->SetTextureScale(kTileGridBaseMap, {1.0f, 1.0f});
  renderer->SetSharedMaterial(material);
  renderer->SetLocalBounds(engine::Bounds({0.0f, 0.0f, 0.0f}, {TileGrid::kTile, 0.0f, TileGrid::kTile}));
  root.AddComponent<TileGrid>();
}

}  // namespace

void TileGrid::RegisterTemplate() { engine::TemplateRegistry::Register(std::string(kBuilder), &BuildTileGrid); }

TileGrid* TileGrid::Make(engine::Transform* parent) {
  engine::SceneObject* made = nullptr;
  if (const auto* asset = MirelAddressables::LoadAsset<engine::Template>(kTemplate)) made = asset->Instantiate(parent);
  TileGrid* grid = made != nullptr ? made->GetComponentInChildren<TileGrid>(true) : nullptr;
  // A loaded template without a TileGrid counts as a failed load: its instance is destroyed first,
  // so that no stray object stays under the parent. The replacement goes through the same builder,
  // which adds the component, so the second lookup finds it.
  if (grid == nullptr) {
    if (made != nullptr) engine::Object::DestroyImmediate(made);
    made = engine::SceneObject::Create("TileGrid", parent);
    BuildTileGrid(*made, {});
    grid = made->GetComponent<TileGrid>();
  }
  grid->transform()->SetParent(parent, false);
  return grid;
}

engine::BoxCollider* TileGrid::Collider() {
  // The Ref is filled on demand and searched again whenever it reads null. The search may still
  // find nothing, so callers check the result.
  if (collider_.Get() == nullptr) collider_ = GetComponentInChildren<engine::BoxCollider>(true);
  return collider_.Get();
}

engine::MeshRenderer* TileGrid::Renderer() {
  if (renderer_.Get() == nullptr) renderer_ = GetComponentInChildren<engine::MeshRenderer>(true);
  return renderer_.Get();
}

TileGrid* TileGrid::SetCount(const engine::Vector2Int& count) {
  count_ = count;
  transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
  transform()->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
  // The y scale stays 1 so that the collider keeps its depth while x and z grow: a count of (4, 3)
  // covers 2.0 by 1.5 units.
  transform()->SetLocalScale({static_cast<float>(count.x), 1.0f, static_cast<float>(count.y)});
  if (engine::MeshRenderer* renderer = Renderer()) {
    if (engine::Material* material = renderer->material()) {
      material->SetTextureScale(kTileGridBaseMap, {static_cast<float>(count.x), static_cast<float>(count.y)});
    }
  }
  return this;
}

TileGrid* TileGrid::SetColor(const engine::Color& colour) {
  if (engine::MeshRenderer* renderer = Renderer()) {
    if (engine::Material* material = renderer->material()) material->SetColor(kTileGridBaseColor, colour);
  }
  return this;
}

std::optional<engine::Vector2Int> TileGrid::GetTilePositionByRay(const engine::Ray& ray) {
  engine::BoxCollider* box = Collider();
  if (box == nullptr) return std::nullopt;
  float distance = 0.0f;
  engine::Vector3 normal;
  if (!box->Cast(ray.origin, ray.direction, std::numeric_limits<float>::infinity(), 0.0f, distance, normal)) {
    return std::nullopt;
  }
  const engine::Transform* t = transform();
  const engine::Vector3 p = t->InverseTransformPoint(ray.GetPoint(distance));
  const engine::Vector3 scale = t->localScale();
  const auto tile = [](float local, float scaled, int count) {
    // The inverse transform has removed the scale, so local runs from -0.25 to 0.25 for every
    // count. Multiplying by the scale restores units, count * 0.25 moves the origin from the
    // centre to the minimum corner, and * 2 divides by the 0.5 tile edge. With count 4, scale 4
    // and local 0.1: (0.4 + 1.0) * 2 = 2.8, so tile 2.
    return static_cast<int>(std::trunc((local * scaled + static_cast<float>(count) * 0.25f) * 2.0f));
  };
  return engine::Vector2Int(tile(p.x, scale.x, count_.x), tile(p.z, scale.z, count_.y));
}

}  // namespace PrivateLand
