#include "features/privateland/scene/geometry/DragCandidates.h"

#include <cstdlib>
#include <limits>

#include "features/privateland/scene/geometry/TileRounding.h"

namespace PrivateLand {

namespace {

float Sign(std::int32_t v) { return v < 0 ? -1.0f : 1.0f; }

}  // namespace

bool DragCandidates::Search(const engine::Vector3& localOffset, float deltaRotate,
                            const std::function<bool(const engine::Vector3& move)>& tryMove) {
  const std::int32_t kx = TileRounding::ProductToInt(localOffset.x, 2.0f);
  const std::int32_t kz = TileRounding::ProductToInt(localOffset.z, 2.0f);
  // Offsets beyond the int range come out as the smallest int: no search.
  if (kx == std::numeric_limits<std::int32_t>::min() || kz == std::numeric_limits<std::int32_t>::min()) return false;
  for (std::int64_t a = std::llabs(kx); a >= 0; --a) {
    for (std::int64_t b = std::llabs(kz); b >= 0; --b) {
      const engine::Vector3 move{Sign(kx) * static_cast<float>(a) * 0.5f, localOffset.y,
                                 Sign(kz) * static_cast<float>(b) * 0.5f};
      if (deltaRotate == 0.0f && move.x * move.x + move.y * move.y + move.z * move.z < 1e-10f) continue;
      if (tryMove(move)) return true;
    }
  }
  return false;
}

bool DragCandidates::IsHeightChange(float y) { return TileRounding::ProductToInt(y, 0.5f) != 0; }

}  // namespace PrivateLand
