/*
 * Copies an image item's position and picture number; the copy starts without a sprite.
 */
#include "features/minigames/arcade/DAT_IMAGE.h"

std::unique_ptr<DAT_IMAGE> DAT_IMAGE::Clone() const {
  auto c = std::make_unique<DAT_IMAGE>();
  c->iX = iX;
  c->iY = iY;
  c->iImageIndex = iImageIndex;
  c->iReserved1 = iReserved1;
  return c;
}
