/*
 * Puts a sprite or the native size on one image or a whole list and hands the argument back so
 * calls can be chained; a null list gives null and null entries are skipped.
 */
#include "ui/framework/ExtensionImage.h"

engine::Image* ExtensionImage::SetSprite(engine::Image* image, engine::Sprite* sprite) {
  if (image) image->SetSprite(sprite);
  return image;
}

std::vector<engine::Image*>* ExtensionImage::SetSprite(std::vector<engine::Image*>* images, engine::Sprite* sprite) {
  if (!images) return nullptr;
  for (auto* i : *images) SetSprite(i, sprite);
  return images;
}

std::vector<engine::Image*>* ExtensionImage::SetNativeSize(std::vector<engine::Image*>* images) {
  if (!images) return nullptr;
  for (auto* i : *images)
    if (i) i->SetNativeSize();
  return images;
}
