#pragma once

#include <cstdint>
#include <cstdlib>
#include <optional>

#include "engine/math/Vector3.h"

namespace PrivateLand {

// The moves a drag tries, largest first: the drag offset in the object's
// frame is cut to whole tiles on x and z (kx = nearest(x x 2), kz likewise),
// then for a from |kx| down to 0 and, for each a, b from |kz| down to 0 the
// move (sign(kx) a 0.5, y, sign(kz) b 0.5) with the vertical part y taken
// as it is. Without a turn a zero move is left out.
class DragCandidates {
 public:
  // Offers the moves in that order until `tryMove` (called as
  // bool(const engine::Vector3& move)) takes one; false when none was
  // taken. Nothing is allocated per candidate, and the call to `tryMove`
  // is made straight, as a drag can offer thousands of moves a frame.
  template <class TryMove>
  static bool Search(const engine::Vector3& localOffset, float deltaRotate, TryMove&& tryMove) {
    const std::optional<Tiles> tiles = TilesOf(localOffset);
    if (!tiles) return false;
    const float signX = tiles->x < 0 ? -1.0f : 1.0f;
    const float signZ = tiles->z < 0 ? -1.0f : 1.0f;
    // Only the last move can be zero: every other one is half a tile or
    // more on x or z.
    const bool skipZero = deltaRotate == 0.0f && localOffset.y * localOffset.y < 1e-10f;
    for (std::int64_t a = std::llabs(tiles->x); a >= 0; --a) {
      const float x = signX * static_cast<float>(a) * 0.5f;
      for (std::int64_t b = std::llabs(tiles->z); b >= 0; --b) {
        if (a == 0 && b == 0 && skipZero) continue;
        if (tryMove(engine::Vector3{x, localOffset.y, signZ * static_cast<float>(b) * 0.5f})) return true;
      }
    }
    return false;
  }
  // The same with the vertical part cut to whole tiles too (ky =
  // nearest(y x 2)): for c from |ky| down to 0 the height sign(ky) c 0.5,
  // then x and z as above. Without a turn the zero move is left out.
  template <class TryMove>
  static bool SearchThreeAxes(const engine::Vector3& localOffset, float deltaRotate, TryMove&& tryMove) {
    const std::optional<std::int32_t> ky = HeightTilesOf(localOffset);
    if (!ky) return false;
    const float signY = *ky < 0 ? -1.0f : 1.0f;
    for (std::int64_t c = std::llabs(*ky); c >= 0; --c) {
      const float y = signY * static_cast<float>(c) * 0.5f;
      if (Search(engine::Vector3{localOffset.x, y, localOffset.z}, deltaRotate, tryMove)) return true;
    }
    return false;
  }
  // Whether a change of height of `y` world units counts as reaching
  // another level: nearest(y x 0.5) is not 0.
  static bool IsHeightChange(float y);

 private:
  struct Tiles {
    std::int32_t x = 0;
    std::int32_t z = 0;
  };
  // The offset in whole tiles; none for offsets beyond the int range.
  static std::optional<Tiles> TilesOf(const engine::Vector3& localOffset);
  static std::optional<std::int32_t> HeightTilesOf(const engine::Vector3& localOffset);
};

}  // namespace PrivateLand
