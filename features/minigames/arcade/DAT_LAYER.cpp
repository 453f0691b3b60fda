/*
 * Copies a layer item by item, so the copy owns its own items and absent ones stay null.
 */
#include "features/minigames/arcade/DAT_LAYER.h"

std::unique_ptr<DAT_LAYER> DAT_LAYER::Clone() const {
  auto c = std::make_unique<DAT_LAYER>();
  if (datImage) c->datImage = datImage->Clone();
  if (datShape) c->datShape = datShape->Clone();
  if (datText) c->datText = datText->Clone();
  return c;
}
