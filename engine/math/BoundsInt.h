#pragma once

#include "engine/math/Vector3Int.h"

namespace engine {

// Integer box given by its minimum corner and its size. == is exact.
struct BoundsInt {
    Vector3Int position;
    Vector3Int size;

    constexpr BoundsInt() = default;
    constexpr BoundsInt(const Vector3Int& position_, const Vector3Int& size_) : position(position_), size(size_) {}

    constexpr Vector3Int min() const { return position; }
    constexpr Vector3Int max() const { return position + size; }
    // The middle of the box, in halves where a size is odd.
    constexpr Vector3 center() const { return position.ToVector3() + size.ToVector3() * 0.5f; }

    constexpr bool operator==(const BoundsInt&) const = default;
};

}  // namespace engine
