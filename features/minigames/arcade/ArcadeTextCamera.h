#pragma once

#include <memory>

#include "features/minigames/arcade/ArcadeTexture.h"

// The camera of the rendered-text path: it sees only the text label and
// renders into its target when asked.
struct ArcadeTextCamera {
  bool active = false;
  std::shared_ptr<ArcadeTexture> targetTexture;
  int renderCount = 0;
};
