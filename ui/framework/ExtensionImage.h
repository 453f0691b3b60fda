#pragma once

#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/ui/Image.h"

// Chainable sprite setters of images (missing ones are left alone).
class ExtensionImage {
 public:
  static engine::Image* SetSprite(engine::Image* image, engine::Sprite* sprite);
  static std::vector<engine::Image*>* SetSprite(std::vector<engine::Image*>* images, engine::Sprite* sprite);
  static std::vector<engine::Image*>* SetNativeSize(std::vector<engine::Image*>* images);
};
