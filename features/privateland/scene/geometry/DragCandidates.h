#pragma once

#include <cstdint>
#include <functional>

#include "engine/math/Vector3.h"

namespace PrivateLand {

// The moves a drag tries, largest first: the drag offset in the object's
// frame is cut to whole tiles on x and z (kx = nearest(x x 2), kz likewise),
// then for a from |kx| down to 0 and, for each a, b from |kz| down to 0 the
// move (sign(kx) a 0.5, y, sign(kz) b 0.5) with the vertical part y taken
// as it is. Without a turn a zero move is left out.
class DragCandidates {
 public:
  // Offers the moves in that order until `tryMove` takes one; false when
  // none was taken. Nothing is allocated per candidate.
  static bool Search(const engine::Vector3& localOffset, float deltaRotate,
                     const std::function<bool(const engine::Vector3& move)>& tryMove);
  // Whether a change of height of `y` world units counts as reaching
  // another level: nearest(y x 0.5) is not 0.
  static bool IsHeightChange(float y);
};

}  // namespace PrivateLand
