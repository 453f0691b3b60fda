/*
 * Creates rotations from angles, axes and directions, blends them and converts them back. Degrees
 * are turned into radians on entry, and the axis-based builders share AboutAxis, while
 * LookRotation goes through an orthonormal basis. Slerp and Lerp clamp t and pass on to their
 * unclamped forms, and RotateTowards converts its degree limit into such a t. Since q and -q are
 * the same rotation, the blends and Angle look at the sign of the dot product first.
 */
#include "engine/math/Quaternion.h"

#include <cmath>
#include <stdexcept>

namespace engine {

namespace {

// Between unit quaternions the dot product is the cosine of half the angle, so this treats turns
// under about 0.16 degrees as equal. Between unit directions, as in FromToRotation, it is the
// cosine of the whole angle, about 0.08 degrees.
constexpr float kDotEqual = 1.0f - 1e-6f;

// The axis must have unit length, or the result is not a unit quaternion.
Quaternion AboutAxis(float radians, float ax, float ay, float az) {
    const float s = std::sin(radians * 0.5f);
    return {ax * s, ay * s, az * s, std::cos(radians * 0.5f)};
}

// Quaternion of the rotation whose matrix has columns (right, up, forward);
// the three must be orthonormal.
Quaternion FromBasis(const Vector3& r, const Vector3& u, const Vector3& f) {
    const float m00 = r.x, m01 = u.x, m02 = f.x;
    const float m10 = r.y, m11 = u.y, m12 = f.y;
    const float m20 = r.z, m21 = u.z, m22 = f.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    // The trace equals 4w² - 1, so a positive one means w is large enough to divide by. Otherwise
    // the largest of x, y and z is taken from the diagonal and used as divisor. A half turn about
    // X has diagonal 1, -1, -1 and trace -1: s = 2 * sqrt(4) = 4 and x = 0.25 * 4 = 1.
    if (trace > 0.0f) {
        const float s = 0.5f / std::sqrt(trace + 1.0f);
        q = {(m21 - m12) * s, (m02 - m20) * s, (m10 - m01) * s, 0.25f / s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = 2.0f * std::sqrt(1.0f + m00 - m11 - m22);
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = 2.0f * std::sqrt(1.0f + m11 - m00 - m22);
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = 2.0f * std::sqrt(1.0f + m22 - m00 - m11);
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return Quaternion::Normalize(q);
}

Vector3 AnyPerpendicular(const Vector3& unit) {
    Vector3 p = Vector3::Cross(unit, Vector3::Right());
    // The cross product with Right vanishes for a vector along X, so Up takes over there.
    if (p.SqrMagnitude() < 1e-6f) p = Vector3::Cross(unit, Vector3::Up());
    return p.Normalized();
}

// Degrees wrapped into [0, 360).
float WrapDegrees(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    // fmod keeps the sign of its input: -30 stays -30 and becomes 330 here.
    if (d < 0.0f) d += 360.0f;
    // Adding 360 to a tiny negative value can round to exactly 360, which lies outside the range.
    if (d >= 360.0f) d -= 360.0f;
    return d + 0.0f;  // turns -0 into +0
}

}  // namespace

float& Quaternion::operator[](int i) {
    switch (i) {
        case 0: return x;
        case 1: return y;
        case 2: return z;
        case 3: return w;
        default: throw std::out_of_range("Quaternion index out of range");
    }
}

float Quaternion::operator[](int i) const { return const_cast<Quaternion&>(*this)[i]; }

Quaternion Quaternion::Euler(float x, float y, float z) {
    const Quaternion qx = AboutAxis(x * Mathf::Deg2Rad, 1.0f, 0.0f, 0.0f);
    const Quaternion qy = AboutAxis(y * Mathf::Deg2Rad, 0.0f, 1.0f, 0.0f);
    const Quaternion qz = AboutAxis(z * Mathf::Deg2Rad, 0.0f, 0.0f, 1.0f);
    return qy * qx * qz;
}

Vector3 Quaternion::EulerAngles() const {
    // Matrix of R = Ry * Rx * Rz:
    //   m12 = -sin(x), m02 = sin(y)cos(x), m22 = cos(y)cos(x),
    //   m10 = cos(x)sin(z), m11 = cos(x)cos(z).
    const Quaternion q = Normalized();
    const float m12 = 2.0f * (q.y * q.z - q.w * q.x);
    const float m02 = 2.0f * (q.x * q.z + q.w * q.y);
    const float m22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
    const float m10 = 2.0f * (q.x * q.y + q.w * q.z);
    const float m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
    // The Z terms cancel, leaving the size of cos(x). As it is never negative, X falls within -90
    // to 90, so Euler(120, 0, 0) comes back as (60, 180, 180).
    const float cosX = std::sqrt(m10 * m10 + m11 * m11);
    float ex, ey, ez;
    if (cosX > 1e-4f) {
        ex = std::atan2(-m12, cosX);
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        // Looking straight up or down: Y and Z turn about the same axis, so
        // put all of it into Y.
        const float m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
        const float m01 = 2.0f * (q.x * q.y - q.w * q.z);
        ex = m12 < 0.0f ? Mathf::PI * 0.5f : -Mathf::PI * 0.5f;
        // Looking down, the matrix holds only y - z: Euler(90, 30, 20) gives Y = 10. Looking up it
        // holds y + z, so Euler(-90, 30, 20) gives Y = 50.
        ey = m12 < 0.0f ? std::atan2(m01, m00) : std::atan2(-m01, m00);
        ez = 0.0f;
    }
    return {WrapDegrees(ex * Mathf::Rad2Deg), WrapDegrees(ey * Mathf::Rad2Deg), WrapDegrees(ez * Mathf::Rad2Deg)};
}

Quaternion Quaternion::AngleAxis(float degrees, const Vector3& axis) {
    const Vector3 n = axis.Normalized();
    if (n.SqrMagnitude() == 0.0f) return Identity();
    return AboutAxis(degrees * Mathf::Deg2Rad, n.x, n.y, n.z);
}

void Quaternion::ToAngleAxis(float& degrees, Vector3& axis) const {
    Quaternion q = Normalized();
    // Rounding can push w slightly past 1, where acos returns NaN.
    const float w = Mathf::Clamp(q.w, -1.0f, 1.0f);
    degrees = 2.0f * std::acos(w) * Mathf::Rad2Deg;
    const float s = std::sqrt(1.0f - w * w);
    // s is the length of the vector part. It also vanishes for a full turn with w = -1, which is
    // therefore reported as 0 degrees instead of dividing by zero.
    if (Mathf::Approximately(degrees, 0.0f) || s < 1e-6f) {
        degrees = 0.0f;
        axis = Vector3::Right();
        return;
    }
    axis = Vector3(q.x / s, q.y / s, q.z / s);
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 f = forward.Normalized();
    if (f.SqrMagnitude() == 0.0f) return Identity();
    Vector3 r = Vector3::Cross(up, f);
    // A zero `up` lands here as well as a parallel one, since neither determines a right axis.
    if (r.SqrMagnitude() < 1e-12f) return FromToRotation(Vector3::Forward(), f);
    r = r.Normalized();
    // f and r are perpendicular unit vectors, so u needs no normalising.
    const Vector3 u = Vector3::Cross(f, r);
    return FromBasis(r, u, f);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 a = from.Normalized();
    const Vector3 b = to.Normalized();
    if (a.SqrMagnitude() == 0.0f || b.SqrMagnitude() == 0.0f) return Identity();
    const float d = Vector3::Dot(a, b);
    if (d >= kDotEqual) return Identity();
    if (d <= -kDotEqual) return AngleAxis(180.0f, AnyPerpendicular(a));
    const Vector3 c = Vector3::Cross(a, b);
    // The cross product has length sin(angle) and w is 1 + cos(angle), which are in the ratio of
    // sin to cos of the half angle; normalising does the rest. At 180 degrees both reach zero,
    // hence the separate branch above.
    return Normalize({c.x, c.y, c.z, 1.0f + d});
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& bIn, float t) {
    Quaternion b = bIn;
    float cosine = Dot(a, b);
    // Negating b keeps its rotation but selects the shorter arc.
    if (cosine < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        cosine = -cosine;
    }
    float wa, wb;
    if (cosine > 0.9995f) {
        // Nearly the same rotation: the straight blend is exact enough.
        wa = 1.0f - t;
        wb = t;
    } else {
        const float theta = std::acos(cosine);
        const float s = std::sin(theta);
        // Assumes unit inputs. From identity to a 90 degree turn theta is 45 degrees, so t = 0.5
        // weights both by sin(22.5) / sin(45) = 0.541. The branch above avoids dividing by a
        // vanishing s.
        wa = std::sin((1.0f - t) * theta) / s;
        wb = std::sin(t * theta) / s;
    }
    return Normalize({a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb});
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    const float wa = 1.0f - t;
    const float wb = t * sign;
    return Normalize({a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb});
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    // Only the upper end is capped, so the target is not overshot: 30 of 90 degrees gives t = 1/3,
    // while a negative limit gives a negative t. The zero check above keeps the divisor from being
    // 0.
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // Abs makes q and -q count as the same rotation, and the cap keeps rounding from taking acos
    // out of its domain.
    const float d = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
    return d > kDotEqual ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Inverse(const Quaternion& q) {
    const float n = Dot(q, q);
    const Quaternion conjugate{-q.x, -q.y, -q.z, q.w};
    // Too small to divide by, so the conjugate is returned unscaled.
    if (n < 1e-20f) return conjugate;
    return {conjugate.x / n, conjugate.y / n, conjugate.z / n, conjugate.w / n};
}

Quaternion Quaternion::Normalize(const Quaternion& q) {
    const float m = std::sqrt(Dot(q, q));
    if (m < 1e-20f) return Identity();
    return {q.x / m, q.y / m, q.z / m, q.w / m};
}

}  // namespace engine
