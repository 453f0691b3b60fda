#pragma once

// The plain painting of the arcade frames' anchors: a whole picture copied
// row by row into the screen, clipped at the screen's edges, transparent
// pixels left out and the others copied, as the engine draws a plain slot.

#include <algorithm>
#include <cstddef>

#include "features/minigames/arcade/ArcadeColor32.h"
#include "features/minigames/arcade/ArcadeTexture.h"

class BarePainter {
 public:
  // The picture with its top left corner at column x0 and row y0, both
  // counted from the screen's top left.
  static void Draw(ArcadeTexture& screen, const ArcadeTexture& picture, int x0, int y0) {
    const int left = std::max(x0, 0), right = std::min(x0 + picture.width(), screen.width());
    const int top = std::max(y0, 0), bottom = std::min(y0 + picture.height(), screen.height());
    for (int y = top; y < bottom; ++y) {
      const std::size_t row = static_cast<std::size_t>(picture.height() - 1 - (y - y0));
      const ArcadeColor32* src = picture.pixels().data() + row * picture.width() + (left - x0);
      ArcadeColor32* dst = screen.Row(screen.height() - 1 - y) + left;
      for (int x = left; x < right; ++x, ++src, ++dst) {
        if (src->a != 0) *dst = *src;
      }
    }
  }
};
