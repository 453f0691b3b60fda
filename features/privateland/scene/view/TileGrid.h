#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector2Int.h"

namespace engine {
class BoxCollider;
class MeshRenderer;
class Transform;
}  // namespace engine

namespace PrivateLand {

// The visible grid of a tile panel, on the object made from the template
// "Templates/TileGrid" (built by the template builder "TileGrid"): a square
// of one tile in the panel's plane with a collider reaching kDepth below
// it, scaled to the panel's tile count, whose material repeats "_BaseMap"
// once per tile. Its collider's world bounds are the panel's surface for
// the placement checks; it is a trigger, so that nothing walks on it.
class TileGrid : public engine::Behaviour {
 public:
  static constexpr const char* kTemplate = "Templates/TileGrid.template";
  static constexpr std::string_view kBuilder = "TileGrid";
  static constexpr float kTile = 0.5f;
  static constexpr float kDepth = 0.05f;

  // Registers the template builder.
  static void RegisterTemplate();
  // A grid under `parent`, from the template when it loads, else from the
  // same parts.
  static TileGrid* Make(engine::Transform* parent);

  // Covers `count` tiles (x, then z) from the panel's centre: local place
  // and turn reset, scale (count.x, 1, count.y), one texture repeat a tile.
  TileGrid* SetCount(const engine::Vector2Int& count);
  TileGrid* SetColor(const engine::Color& colour);
  const engine::Vector2Int& Count() const { return count_; }
  // The tile (x, z) where the ray meets the grid's collider, counted from
  // the panel's minimum corner; none for a miss.
  std::optional<engine::Vector2Int> GetTilePositionByRay(const engine::Ray& ray);

  engine::BoxCollider* Collider();
  engine::MeshRenderer* Renderer();

 private:
  engine::Ref<engine::BoxCollider> collider_;
  engine::Ref<engine::MeshRenderer> renderer_;
  engine::Vector2Int count_{0, 0};
};

}  // namespace PrivateLand
