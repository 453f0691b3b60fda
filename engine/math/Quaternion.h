#pragma once

#include "engine/math/Vector3.h"

namespace engine {

// Rotation quaternion (x, y, z vector part, w scalar part). Angles at the API
// are degrees. Euler angles follow the engine's order: a rotation turns about
// Z first, then X, then Y, i.e. Euler(x, y, z) == qY * qX * qZ.
//
// A default-constructed quaternion is the identity (never the invalid zero
// quaternion). == is approximate: Dot(a, b) > 1 - 1e-6, so q and -q (the same
// rotation) compare unequal, as in the engine; use Angle(a, b) for "same
// rotation" tests.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    // 0..3 = x, y, z, w; other indices throw std::out_of_range.
    float& operator[](int i);
    float operator[](int i) const;

    // Degrees; about Z, then X, then Y.
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(const Vector3& degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    // The Euler angles (degrees, each in [0, 360)) that Euler() maps back to
    // this rotation. X comes out in [0, 90] or [270, 360).
    Vector3 EulerAngles() const;
    void SetEulerAngles(const Vector3& degrees) { *this = Euler(degrees); }

    // Rotation by angle degrees about axis (normalised here; zero axis gives identity).
    static Quaternion AngleAxis(float degrees, const Vector3& axis);
    // Angle in degrees [0, 360] and unit axis; identity gives 0 about (1, 0, 0).
    void ToAngleAxis(float& degrees, Vector3& axis) const;
    // Rotation whose forward (+Z) is `forward` and whose up lies in the plane of
    // forward and `up`. Zero forward gives identity; forward parallel to up
    // gives the shortest turn from +Z onto forward.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::Up());
    // Shortest rotation turning direction `from` onto `to`. Opposite
    // directions turn 180 degrees about an axis perpendicular to `from`.
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);
    void SetLookRotation(const Vector3& forward, const Vector3& up = Vector3::Up()) {
        *this = LookRotation(forward, up);
    }
    void SetFromToRotation(const Vector3& from, const Vector3& to) { *this = FromToRotation(from, to); }

    // Spherical interpolation along the shorter arc; t clamped to [0, 1].
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Component-wise interpolation along the shorter arc, normalised; t clamped.
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Turns from towards to by at most maxDegreesDelta (negative turns away).
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);
    // Angle in degrees between two rotations, [0, 180].
    static float Angle(const Quaternion& a, const Quaternion& b);
    static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // Inverse rotation (conjugate over squared norm).
    static Quaternion Inverse(const Quaternion& q);
    // Unit length; a (near) zero quaternion gives identity.
    static Quaternion Normalize(const Quaternion& q);
    Quaternion Normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }
};

// Composition: (a * b) applies b first, then a.
constexpr Quaternion operator*(const Quaternion& a, const Quaternion& b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x,
            a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// Rotates a point or direction.
constexpr Vector3 operator*(const Quaternion& q, const Vector3& v) {
    // v' = v + 2w (u x v) + 2 u x (u x v), u = (x, y, z)
    const Vector3 u{q.x, q.y, q.z};
    const Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * q.w + Vector3::Cross(u, t);
}

constexpr bool operator==(const Quaternion& a, const Quaternion& b) { return Quaternion::Dot(a, b) > 1.0f - 1e-6f; }
constexpr bool operator!=(const Quaternion& a, const Quaternion& b) { return !(a == b); }

}  // namespace engine
