/*
 * Copies a map's grid scale onto a sprite: Start looks up the tile's map once, and Update writes
 * the scale each frame, or does nothing while map, sprite or grid is absent.
 */
#include "world/portal/HexTileItemControl.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "util/HexMap.h"
#include "util/HexTile.h"

void HexTileItemControl::Start() {
  _hexTile = sceneObject()->GetComponent<HexTile>();
  if (HexTile* tile = _hexTile.Get()) _hexMap = tile->map;
}

void HexTileItemControl::Update() {
  HexMap* map = _hexMap.Get();
  engine::SpriteRenderer* target = _spriteTarget.Get();
  if (map == nullptr || target == nullptr || !map->grid) return;
  target->transform()->SetLocalScale(engine::Vector3(map->grid->scale, map->grid->scale, 1.0f));
}
