/*
 * Defines an integer vector for exact component arithmetic, with conversions to and from the float
 * Vector3 and the 2D integer vector. Operations return new values, except that Clamp, the compound
 * assignments and writes through the non-const indexer change the vector in place. Going to float
 * needs a cast or a named call, and coming back needs a choice of floor, ceiling or rounding, so
 * neither happens silently. Arithmetic is plain int, so results must stay within its range.
 */
#pragma once

#include "engine/math/Mathf.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"

namespace engine {

// 3D integer vector. == is exact.
struct Vector3Int {
    int x = 0;
    int y = 0;
    int z = 0;

    constexpr Vector3Int() = default;
    constexpr Vector3Int(int x_, int y_, int z_) : x(x_), y(y_), z(z_) {}
    // Explicit, so a 2D vector is not lifted to z = 0 unnoticed.
    explicit constexpr Vector3Int(Vector2Int v, int z_ = 0) : x(v.x), y(v.y), z(z_) {}

    static constexpr Vector3Int Zero() { return {0, 0, 0}; }
    static constexpr Vector3Int One() { return {1, 1, 1}; }
    static constexpr Vector3Int Up() { return {0, 1, 0}; }
    static constexpr Vector3Int Down() { return {0, -1, 0}; }
    static constexpr Vector3Int Left() { return {-1, 0, 0}; }
    static constexpr Vector3Int Right() { return {1, 0, 0}; }
    static constexpr Vector3Int Forward() { return {0, 0, 1}; }
    static constexpr Vector3Int Back() { return {0, 0, -1}; }

    // 0 = x, 1 = y, 2 = z; other indices throw std::out_of_range.
    int& operator[](int i);
    int operator[](int i) const;

    // The sum must fit in an int: a single component of 46341 is already too large, since its
    // square is 2147488281.
    constexpr int SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const;
    // Exact for components up to 2^24 (16777216) in size; beyond that a float cannot hold every
    // int.
    constexpr Vector3 ToVector3() const {
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }
    explicit constexpr operator Vector3() const { return ToVector3(); }
    // Drops z.
    constexpr Vector2Int ToVector2Int() const { return {x, y}; }

    constexpr Vector3Int& operator+=(const Vector3Int& o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr Vector3Int& operator-=(const Vector3Int& o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr Vector3Int& operator*=(int s) { x *= s; y *= s; z *= s; return *this; }

    static float Distance(const Vector3Int& a, const Vector3Int& b);
    static constexpr Vector3Int Scale(const Vector3Int& a, const Vector3Int& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    static constexpr Vector3Int Min(const Vector3Int& a, const Vector3Int& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static constexpr Vector3Int Max(const Vector3Int& a, const Vector3Int& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    // Each component clamped into [min, max].
    constexpr void Clamp(const Vector3Int& min, const Vector3Int& max) {
        x = Mathf::Clamp(x, min.x, max.x);
        y = Mathf::Clamp(y, min.y, max.y);
        z = Mathf::Clamp(z, min.z, max.z);
    }

    // Rounds towards negative infinity, unlike a cast: -1.5 becomes -2, not -1.
    static Vector3Int FloorToInt(const Vector3& v);
    // Rounds towards positive infinity: 1.5 becomes 2 and -1.5 becomes -1.
    static Vector3Int CeilToInt(const Vector3& v);
    // Halves to even, per component.
    static Vector3Int RoundToInt(const Vector3& v);
};

constexpr Vector3Int operator+(const Vector3Int& a, const Vector3Int& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vector3Int operator-(const Vector3Int& a, const Vector3Int& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vector3Int operator-(const Vector3Int& a) { return {-a.x, -a.y, -a.z}; }
constexpr Vector3Int operator*(const Vector3Int& a, int s) { return {a.x * s, a.y * s, a.z * s}; }
constexpr Vector3Int operator*(int s, const Vector3Int& a) { return {a.x * s, a.y * s, a.z * s}; }
// Integer division per component (truncates towards zero).
constexpr Vector3Int operator/(const Vector3Int& a, int s) { return {a.x / s, a.y / s, a.z / s}; }
// Needs no tolerance, unlike the Vector3 comparison, because int components carry no rounding
// error.
constexpr bool operator==(const Vector3Int& a, const Vector3Int& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
constexpr bool operator!=(const Vector3Int& a, const Vector3Int& b) { return !(a == b); }

}  // namespace engine
