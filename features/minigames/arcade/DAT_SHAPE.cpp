/*
 * Copies a shape's position, colours, flags and size; the copy starts without a sprite.
 */
#include "features/minigames/arcade/DAT_SHAPE.h"

std::unique_ptr<DAT_SHAPE> DAT_SHAPE::Clone() const {
  auto c = std::make_unique<DAT_SHAPE>();
  c->iX = iX;
  c->iY = iY;
  c->bType = bType;
  c->bNoFill = bNoFill;
  c->bFillColor = bFillColor;
  c->bLineColor = bLineColor;
  c->iSizeX = iSizeX;
  c->iSizeY = iSizeY;
  return c;
}
