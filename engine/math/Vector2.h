/*
 * Provides the 2D float vector as a small value type: constexpr arithmetic is inline, while
 * operations that need the maths library or Vector3 live in Vector2.cpp. Methods return new
 * vectors, except Set, Normalize and the compound operators, which change the object, and
 * SmoothDamp, which also updates the velocity passed to it.
 */
#pragma once

#include "engine/math/Mathf.h"

namespace engine {

// A forward declaration is enough here, because the constructor below takes Vector3 by reference.
struct Vector3;

// 2D vector. == compares approximately: equal when the difference is shorter
// than 1e-5 (squared length below 1e-10).
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    // Not explicit, so a braced pair such as {0, 1} converts to a Vector2 in returns and
    // arguments.
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    // Drops z.
    explicit Vector2(const Vector3& v);

    // These are functions because a static constexpr member of the struct's own type cannot be
    // defined inside it, where the type is still incomplete.
    static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 One() { return {1.0f, 1.0f}; }
    static constexpr Vector2 Up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 Down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 Left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 Right() { return {1.0f, 0.0f}; }
    static constexpr Vector2 PositiveInfinity() { return {Mathf::Infinity, Mathf::Infinity}; }
    static constexpr Vector2 NegativeInfinity() { return {Mathf::NegativeInfinity, Mathf::NegativeInfinity}; }

    // 0 = x, 1 = y; other indices throw std::out_of_range.
    float& operator[](int i);
    float operator[](int i) const;

    // Cheaper than Magnitude for comparing lengths, but the other side must be squared too.
    // Components beyond about 1.8e19 overflow to infinity.
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const;
    // Zero when shorter than 1e-5.
    Vector2 Normalized() const;
    // A vector too short to normalise is overwritten with zero, so its direction is lost.
    void Normalize() { *this = Normalized(); }
    constexpr void Set(float nx, float ny) { x = nx; y = ny; }

    constexpr Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
    // The divisor is not checked; zero gives infinities or NaN.
    constexpr Vector2& operator/=(float s) { x /= s; y /= s; return *this; }

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b);
    // t outside [0, 1] extrapolates: from (0, 0) to (10, 20), t = 1.5 gives (15, 30).
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    // Steps at most maxDistanceDelta and lands exactly on the target once within reach. A negative
    // delta steps away from it.
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
    // Unsigned angle in degrees, [0, 180]; 0 when either vector is (near) zero.
    static float Angle(Vector2 from, Vector2 to);
    // Counter-clockwise positive, degrees in [-180, 180].
    static float SignedAngle(Vector2 from, Vector2 to);
    // The normal must have length 1, otherwise the result is scaled wrongly. Direction (1, -1)
    // with normal (0, 1) gives (1, 1).
    static Vector2 Reflect(Vector2 direction, Vector2 normal);
    // Counter-clockwise perpendicular.
    static constexpr Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    // Works per component, so the result may be neither input: (1, 5) and (3, 2) give (1, 2).
    static constexpr Vector2 Min(Vector2 a, Vector2 b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
    static constexpr Vector2 Max(Vector2 a, Vector2 b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
    static Vector2 ClampMagnitude(Vector2 v, float maxLength);
    // velocity is read and written back, so the caller keeps one variable per smoothed value and
    // passes it again on the next call.
    static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime,
                              float maxSpeed, float deltaTime);
    static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime,
                              float deltaTime) {
        return SmoothDamp(current, target, velocity, smoothTime, Mathf::Infinity, deltaTime);
    }
};

constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
constexpr Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
constexpr Vector2 operator*(float s, Vector2 a) { return {a.x * s, a.y * s}; }
constexpr Vector2 operator/(Vector2 a, float s) { return {a.x / s, a.y / s}; }
// Component-wise, as the engine allows for 2D vectors.
constexpr Vector2 operator*(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
constexpr Vector2 operator/(Vector2 a, Vector2 b) { return {a.x / b.x, a.y / b.y}; }
// Not transitive: x values 0, 0.6e-5 and 1.2e-5 match their neighbours, but the first and last
// differ. This rules out using == beside an exact hash. A component infinite with the same sign in
// both vectors makes the difference NaN, so they compare unequal.
constexpr bool operator==(Vector2 a, Vector2 b) { return (a - b).SqrMagnitude() < 1e-10f; }
constexpr bool operator!=(Vector2 a, Vector2 b) { return !(a == b); }

}  // namespace engine
