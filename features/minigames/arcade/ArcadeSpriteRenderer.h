#pragma once

#include <memory>
#include <string>

#include "features/minigames/arcade/ArcadeColor32.h"
#include "features/minigames/arcade/ArcadeColorF.h"
#include "features/minigames/arcade/ArcadeSprite.h"

// One drawing slot: a picture drawn with a tint at a local position (scene
// units, 100 pixels each, y up) from its sprite object, in sorting order.
struct ArcadeSpriteRenderer {
  std::string name;
  std::shared_ptr<ArcadeSprite> sprite;
  ArcadeColorF color;
  int sortingOrder = 0;
  int layer = 0;
  float localX = 0.0f;
  float localY = 0.0f;
  float scaleX = 1.0f;
  float scaleY = 1.0f;
};
