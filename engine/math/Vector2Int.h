/*
 * Provides the integer counterpart of Vector2 for exact 2D coordinates. Arithmetic stays in int,
 * lengths and distances come out as float, and crossing over from Vector2 requires choosing floor,
 * ceiling or rounding. Nothing checks for int overflow, so callers keep the components small
 * enough for the operation.
 */
#pragma once

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

namespace engine {

// 2D integer vector (grid cells, pixel sizes). == is exact.
struct Vector2Int {
    int x = 0;
    int y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x_, int y_) : x(x_), y(y_) {}

    static constexpr Vector2Int Zero() { return {0, 0}; }
    static constexpr Vector2Int One() { return {1, 1}; }
    static constexpr Vector2Int Up() { return {0, 1}; }
    static constexpr Vector2Int Down() { return {0, -1}; }
    static constexpr Vector2Int Left() { return {-1, 0}; }
    static constexpr Vector2Int Right() { return {1, 0}; }

    // 0 = x, 1 = y; other indices throw std::out_of_range.
    int& operator[](int i);
    // Returns a copy, so a const vector cannot be changed through its index.
    int operator[](int i) const;

    // The sum must fit in an int: (3, 4) gives 25, but a single component of 46341 already squares
    // past 2147483647.
    constexpr int SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const;
    // Floats hold whole numbers exactly up to 16777216; larger components may be rounded.
    constexpr Vector2 ToVector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }
    // Explicit, so mixed int and float expressions must spell out the conversion and its possible
    // rounding.
    explicit constexpr operator Vector2() const { return ToVector2(); }

    constexpr Vector2Int& operator+=(Vector2Int o) { x += o.x; y += o.y; return *this; }
    constexpr Vector2Int& operator-=(Vector2Int o) { x -= o.x; y -= o.y; return *this; }
    // Takes an int factor, so a float argument is truncated before multiplying: scaling by 0.5f
    // gives zero.
    constexpr Vector2Int& operator*=(int s) { x *= s; y *= s; return *this; }

    static float Distance(Vector2Int a, Vector2Int b);
    static constexpr Vector2Int Scale(Vector2Int a, Vector2Int b) { return {a.x * b.x, a.y * b.y}; }
    static constexpr Vector2Int Min(Vector2Int a, Vector2Int b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
    static constexpr Vector2Int Max(Vector2Int a, Vector2Int b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
    // Each component clamped into [min, max].
    constexpr void Clamp(Vector2Int min, Vector2Int max) {
        // Changes this vector in place and returns nothing; min must not exceed max in either
        // component.
        x = Mathf::Clamp(x, min.x, max.x);
        y = Mathf::Clamp(y, min.y, max.y);
    }

    static Vector2Int FloorToInt(Vector2 v);
    static Vector2Int CeilToInt(Vector2 v);
    // Halves to even, per component.
    static Vector2Int RoundToInt(Vector2 v);
};

constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2Int operator-(Vector2Int a, Vector2Int b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vector2Int operator-(Vector2Int a) { return {-a.x, -a.y}; }
constexpr Vector2Int operator*(Vector2Int a, int s) { return {a.x * s, a.y * s}; }
constexpr Vector2Int operator*(int s, Vector2Int a) { return {a.x * s, a.y * s}; }
// Multiplies per component, like Scale; it is not a dot product.
constexpr Vector2Int operator*(Vector2Int a, Vector2Int b) { return {a.x * b.x, a.y * b.y}; }
// Integer division per component (truncates towards zero).
constexpr Vector2Int operator/(Vector2Int a, int s) { return {a.x / s, a.y / s}; }
// Integers carry no rounding error, so no tolerance is needed, unlike Vector2.
constexpr bool operator==(Vector2Int a, Vector2Int b) { return a.x == b.x && a.y == b.y; }
constexpr bool operator!=(Vector2Int a, Vector2Int b) { return !(a == b); }

}  // namespace engine
