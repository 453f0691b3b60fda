/*
 * Converts integer triples to and from the engine's vectors and translates between look-at angles
 * and axis directions through one table searched from either side.
 */
#include "features/privateland/scene/geometry/CustomVector3Int.h"

#include <array>

#include "features/privateland/scene/geometry/TileRounding.h"

namespace PrivateLand {

namespace {

struct LookAtEntry {
  engine::Vector3Int euler;
  engine::Vector3Int direction;
};

// Each angle and each direction occurs once, so FromLookAt followed by ToLookAt gives back any of
// the six directions.
constexpr std::array<LookAtEntry, 6> kLookAt{{
    {{0, 0, 0}, engine::Vector3Int::Up()},
    {{0, 0, 180}, engine::Vector3Int::Down()},
    {{0, 0, 90}, engine::Vector3Int::Left()},
    {{0, 0, 270}, engine::Vector3Int::Right()},
    {{90, 0, 0}, engine::Vector3Int::Forward()},
    {{270, 0, 0}, engine::Vector3Int::Back()},
}};

}  // namespace

CustomVector3Int& CustomVector3Int::FromVector3(const engine::Vector3& v) {
  x = TileRounding::ToInt(v.x);
  y = TileRounding::ToInt(v.y);
  z = TileRounding::ToInt(v.z);
  return *this;
}

CustomVector3Int& CustomVector3Int::FromVector3Int(const engine::Vector3Int& v) {
  x = v.x;
  y = v.y;
  z = v.z;
  return *this;
}

engine::Vector3 CustomVector3Int::ToVector3() const {
  return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
}

engine::Vector3Int CustomVector3Int::ToLookAt() const {
  const engine::Vector3Int self = ToVector3Int();
  for (const LookAtEntry& entry : kLookAt) {
    // The match is exact and angles are not wrapped: (0, 0, -90) is not found as 270 and so reads
    // as up.
    if (entry.euler == self) return entry.direction;
  }
  return engine::Vector3Int::Up();
}

CustomVector3Int& CustomVector3Int::FromLookAt(const engine::Vector3Int& direction) {
  for (const LookAtEntry& entry : kLookAt) {
    if (entry.direction == direction) return FromVector3Int(entry.euler);
  }
  // Reached by a direction that is not a unit axis, such as (0, 2, 0).
  return *this;
}

}  // namespace PrivateLand
