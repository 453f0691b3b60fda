#pragma once

#include <cstdint>

#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"

namespace PrivateLand {

// Two integers of a settings file: a panel's size in tiles.
struct CustomVector2Int {
  std::int32_t x = 0;
  std::int32_t y = 0;

  CustomVector2Int& FromVector2(const engine::Vector2& v);  // each component rounded
  CustomVector2Int& FromVector2Int(const engine::Vector2Int& v);
  engine::Vector2 ToVector2() const;
  engine::Vector2Int ToVector2Int() const { return {x, y}; }
  CustomVector2Int& Set(std::int32_t x_, std::int32_t y_);

  bool operator==(const CustomVector2Int&) const = default;
};

}  // namespace PrivateLand
