#pragma once

#include "engine/math/Vector3.h"

namespace engine {

struct Ray;

// Plane of points p with Dot(normal, p) + distance == 0; normal is unit
// length. The positive side is the one the normal points to.
struct Plane {
    Vector3 normal;
    float distance = 0.0f;

    constexpr Plane() = default;
    Plane(const Vector3& inNormal, float d) : normal(inNormal.Normalized()), distance(d) {}
    Plane(const Vector3& inNormal, const Vector3& inPoint)
        : normal(inNormal.Normalized()), distance(-Vector3::Dot(normal, inPoint)) {}
    // Normal from the winding a -> b -> c: Cross(b - a, c - a), normalised.
    Plane(const Vector3& a, const Vector3& b, const Vector3& c);

    // Signed: positive on the normal's side.
    constexpr float GetDistanceToPoint(const Vector3& p) const { return Vector3::Dot(normal, p) + distance; }
    constexpr bool GetSide(const Vector3& p) const { return GetDistanceToPoint(p) > 0.0f; }
    // Both strictly in front, or both on or behind the plane.
    constexpr bool SameSide(const Vector3& a, const Vector3& b) const {
        const float da = GetDistanceToPoint(a);
        const float db = GetDistanceToPoint(b);
        return (da > 0.0f && db > 0.0f) || (da <= 0.0f && db <= 0.0f);
    }
    constexpr Vector3 ClosestPointOnPlane(const Vector3& p) const { return p - normal * GetDistanceToPoint(p); }
    constexpr void Flip() { normal = -normal; distance = -distance; }
    constexpr Plane Flipped() const { Plane p = *this; p.Flip(); return p; }

    // Distance along the ray to the plane. Parallel rays: false, enter = 0.
    // Plane behind the origin: false, enter negative (the distance backwards).
    bool Raycast(const Ray& ray, float& enter) const;
};

}  // namespace engine
