/*
 * Each frame moves the tile to its cell's centre, the plane's y becoming the world's z; without a
 * map or grid it stays put.
 */
#include "util/HexTile.h"

#include "engine/core/Transform.h"

void HexTile::Update() {
  HexMap* m = map.Get();
  if (!m || !m->grid) return;
  ScreenCoordinate c = m->grid->HexToCenter(HexGrid::HexToCube(HexField(position.x, position.y)));
  transform()->SetPosition({c.x(), m->transform()->position().y, c.y()});
}
