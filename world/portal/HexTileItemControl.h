#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class SpriteRenderer;
}
class HexMap;
class HexTile;

// Keeps a hex tile's sprite scaled to its map's grid: each frame the
// target sprite's local scale is (grid scale, grid scale, 1).
class HexTileItemControl : public engine::Behaviour {
 public:
  engine::Ref<HexMap> _hexMap;
  engine::Ref<HexTile> _hexTile;
  engine::Ref<engine::SpriteRenderer> _spriteTarget;
  engine::Ref<engine::SpriteRenderer> _spriteFrame;

 private:
  void Start() override;
  void Update() override;
};
