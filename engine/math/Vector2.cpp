/*
 * Holds the Vector2 operations that need square roots, trigonometry, exceptions or the full
 * Vector3 type. Lengths are compared squared where possible, and thresholds keep near-zero vectors
 * from being divided by their length. SmoothDamp hands its work to the 3D version.
 */
#include "engine/math/Vector2.h"

#include <cmath>
#include <stdexcept>

#include "engine/math/Vector3.h"

namespace engine {

namespace {
constexpr float kNormalizeMin = 1e-5f;
// Compared with the product of two lengths, not with a single length.
constexpr float kVector2AngleDenominatorMin = 1e-15f;
}  // namespace

Vector2::Vector2(const Vector3& v) : x(v.x), y(v.y) {}

float& Vector2::operator[](int i) {
    switch (i) {
        case 0: return x;
        case 1: return y;
        default: throw std::out_of_range("Vector2 index out of range");
    }
}

// Reuses the switch above; the cast is never used to write, as the result is returned by value.
float Vector2::operator[](int i) const { return const_cast<Vector2&>(*this)[i]; }

float Vector2::Magnitude() const { return std::sqrt(SqrMagnitude()); }

Vector2 Vector2::Normalized() const {
    const float m = Magnitude();
    return m > kNormalizeMin ? *this / m : Zero();
}

float Vector2::Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    const Vector2 to = target - current;
    const float sq = to.SqrMagnitude();
    // The sign test matters because squaring would hide it: a negative delta moves away from the
    // target. From (0, 0) to (3, 4) with delta 2, 25 > 4, so the step gives (1.2, 1.6).
    if (sq == 0.0f || (maxDistanceDelta >= 0.0f && sq <= maxDistanceDelta * maxDistanceDelta)) return target;
    return current + to / std::sqrt(sq) * maxDistanceDelta;
}

float Vector2::Angle(Vector2 from, Vector2 to) {
    const float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denominator < kVector2AngleDenominatorMin) return 0.0f;
    // Rounding can push the quotient just past 1, where acos returns NaN.
    const float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
    // The sign of the 2D cross product gives the turn: (1, 0) to (0, 1) yields 1, hence +90.
    const float sign = Mathf::Sign(from.x * to.y - from.y * to.x);
    return Angle(from, to) * sign;
}

Vector2 Vector2::Reflect(Vector2 direction, Vector2 normal) {
    return direction - 2.0f * Dot(normal, direction) * normal;
}

Vector2 Vector2::ClampMagnitude(Vector2 v, float maxLength) {
    const float sq = v.SqrMagnitude();
    // (3, 4) limited to 2.5 becomes (1.5, 2); shorter vectors skip the square root.
    if (sq > maxLength * maxLength) return v / std::sqrt(sq) * maxLength;
    return v;
}

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
    // The planar case is the 3D spring with z held at 0.
    Vector3 velocity3(velocity);
    const Vector3 out = Vector3::SmoothDamp(Vector3(current), Vector3(target), velocity3, smoothTime, maxSpeed,
                                            deltaTime);
    velocity = velocity3.ToVector2();
    return out.ToVector2();
}

}  // namespace engine
