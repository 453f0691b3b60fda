#pragma once

#include "engine/math/Vector3.h"

namespace engine {

// Half-line from origin along direction. The constructor normalises the
// direction; a default ray starts at the origin and looks along +Z.
struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::Forward();

    constexpr Ray() = default;
    Ray(const Vector3& origin_, const Vector3& direction_) : origin(origin_), direction(direction_.Normalized()) {}

    constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
