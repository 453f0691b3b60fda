#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3Int.h"

namespace engine {
class MeshRenderer;
}

namespace PrivateLand {

// The footprint grid shown under a selected object, on the object made from
// the template "Templates/TileGridRendere" (built by the template builder
// "UsingTileGrid": a one-unit square whose material repeats "_BaseMap" once
// per tile): turned to its facing and scaled to the footprint's tiles, in
// green where the object may stand and red where it may not.
class UsingTileGrid : public engine::Behaviour {
 public:
  static constexpr const char* kTemplate = "Templates/TileGridRendere.template";
  static constexpr std::string_view kBuilder = "UsingTileGrid";
  // Registers the template builder.
  static void RegisterTemplate();

  // Faces `direction` and covers `size` tiles (x, then z).
  UsingTileGrid* Set(const engine::Vector3Int& direction, const engine::Vector2Int& size);
  UsingTileGrid* SetColor(const engine::Color& colour);
  engine::Color Colour() const { return colour_; }

  // The grid's renderer, found among its children on first request.
  engine::MeshRenderer* Renderer();

 private:
  engine::Ref<engine::MeshRenderer> renderer_;
  engine::Color colour_{0.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace PrivateLand
