#pragma once

#include "engine/math/Color.h"

// Whether a projector's colour changed: the squared distance of the four
// channels is at least 1e-10.
class ProjectorColors {
 public:
  static bool Differ(const engine::Color& a, const engine::Color& b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da >= 1e-10f;
  }
};
