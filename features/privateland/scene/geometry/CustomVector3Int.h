#pragma once

#include <cstdint>

#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"

namespace PrivateLand {

// Three integers of a settings file: a tile offset, a size in tiles, or a
// facing direction in the look-at encoding (whole-degree Euler angles):
//   (0, 0, 0) up, (0, 0, 180) down, (0, 0, 90) left, (0, 0, 270) right,
//   (90, 0, 0) forward, (270, 0, 0) back; anything else reads as up.
struct CustomVector3Int {
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t z = 0;

  CustomVector3Int& FromVector3(const engine::Vector3& v);  // each component rounded
  CustomVector3Int& FromVector3Int(const engine::Vector3Int& v);
  engine::Vector3Int ToVector3Int() const { return {x, y, z}; }
  engine::Vector3 ToVector3() const;
  // The direction the encoding names.
  engine::Vector3Int ToLookAt() const;
  // Writes the encoding of one of the six axis directions; any other
  // direction leaves the record unchanged.
  CustomVector3Int& FromLookAt(const engine::Vector3Int& direction);

  bool operator==(const CustomVector3Int&) const = default;
};

}  // namespace PrivateLand
