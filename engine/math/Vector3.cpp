/*
 * Implements the parts of Vector3 that need square roots, trigonometry or branching: lengths,
 * angles, projections and stepwise movement. The functions keep no state between calls; SmoothDamp
 * instead reads and rewrites the velocity its caller holds. RotateTowards and SlerpUnclamped split
 * each vector into length and unit direction, turn the direction through TurnDirection and scale
 * the result by a separately computed length. Vectors too short to have a usable direction take a
 * separate branch in those two.
 */
#include "engine/math/Vector3.h"

#include <cmath>
#include <stdexcept>

namespace engine {

namespace {
// Shared by Normalized, RotateTowards and SlerpUnclamped, so all three agree on which vectors are
// too short to have a direction.
constexpr float kVector3NormalizeMin = 1e-5f;
constexpr float kVector3AngleDenominatorMin = 1e-15f;
}  // namespace

float& Vector3::operator[](int i) {
    switch (i) {
        case 0: return x;
        case 1: return y;
        case 2: return z;
        default: throw std::out_of_range("Vector3 index out of range");
    }
}

float Vector3::operator[](int i) const { return const_cast<Vector3&>(*this)[i]; }

float Vector3::Magnitude() const { return std::sqrt(SqrMagnitude()); }

Vector3 Vector3::Normalized() const {
    const float m = Magnitude();
    return m > kVector3NormalizeMin ? *this / m : Zero();
}

float Vector3::Distance(const Vector3& a, const Vector3& b) { return (a - b).Magnitude(); }

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    const Vector3 to = target - current;
    const float sq = to.SqrMagnitude();
    // Squaring hides the sign, so the non-negative check stops a delta of -3 at distance 1 from
    // snapping to the target; it moves 3 units away instead. Returning on zero distance also
    // avoids dividing by zero.
    if (sq == 0.0f || (maxDistanceDelta >= 0.0f && sq <= maxDistanceDelta * maxDistanceDelta)) return target;
    return current + to / std::sqrt(sq) * maxDistanceDelta;
}

float Vector3::Angle(const Vector3& from, const Vector3& to) {
    const float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denominator < kVector3AngleDenominatorMin) return 0.0f;
    // Rounding can push the quotient just past 1, where acos returns NaN.
    const float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    // Opposite vectors have a zero cross product, so their sign depends on what Mathf::Sign gives
    // for 0.
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Project(const Vector3& v, const Vector3& onNormal) {
    const float sq = Dot(onNormal, onNormal);
    if (sq < Mathf::Epsilon) return Zero();
    // Dividing by the squared length lets onNormal have any length: (2, 3, 4) on (0, 10, 0) gives
    // 30 / 100 = 0.3, hence (0, 3, 0).
    return onNormal * (Dot(v, onNormal) / sq);
}

Vector3 Vector3::ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
    const float sq = Dot(planeNormal, planeNormal);
    if (sq < Mathf::Epsilon) return v;
    return v - planeNormal * (Dot(v, planeNormal) / sq);
}

Vector3 Vector3::ClampMagnitude(const Vector3& v, float maxLength) {
    const float sq = v.SqrMagnitude();
    if (sq > maxLength * maxLength) return v / std::sqrt(sq) * maxLength;
    return v;
}

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& targetIn, Vector3& velocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x). With smoothTime 0.3 and a step of 1/60 s, x is about 0.111 and decay
    // about 0.895.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    Vector3 change = current - targetIn;
    const float maxChange = maxSpeed * smoothTime;
    const float sq = change.SqrMagnitude();
    // Limits the speed by pulling the working target closer; the landing test below still uses the
    // real one.
    if (sq > maxChange * maxChange) change = change / std::sqrt(sq) * maxChange;
    const Vector3 target = current - change;

    const Vector3 temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * decay;
    Vector3 output = target + (change + temp) * decay;

    // Landing on or past the target stops there, at rest.
    if (Dot(targetIn - current, output - targetIn) > 0.0f) {
        output = targetIn;
        velocity = Zero();
    }
    return output;
}

namespace {

// Unit vector perpendicular to a unit vector.
Vector3 AnyPerpendicular(const Vector3& unit) {
    Vector3 p = Vector3::Cross(unit, Vector3::Right());
    // The first cross product vanishes when unit lies along X, and then Up cannot be parallel to
    // it as well.
    if (p.SqrMagnitude() < 1e-6f) p = Vector3::Cross(unit, Vector3::Up());
    return p.Normalized();
}

// Turns unit vector `from` by `radians` in the plane towards unit vector `to`.
Vector3 TurnDirection(const Vector3& from, const Vector3& to, float radians) {
    // Removing the part along from leaves a vector at right angles to it. Nothing is left for
    // equal or opposite directions, so some perpendicular is chosen for them.
    Vector3 perp = to - from * Vector3::Dot(from, to);
    if (perp.SqrMagnitude() < 1e-12f) perp = AnyPerpendicular(from);
    else perp = perp.Normalized();
    return from * std::cos(radians) + perp * std::sin(radians);
}

}  // namespace

Vector3 Vector3::RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                               float maxMagnitudeDelta) {
    const float currentLength = current.Magnitude();
    const float targetLength = target.Magnitude();
    if (currentLength <= kVector3NormalizeMin || targetLength <= kVector3NormalizeMin) {
        return MoveTowards(current, target, maxMagnitudeDelta);
    }
    const Vector3 from = current / currentLength;
    const Vector3 to = target / targetLength;
    const float angle = std::acos(Mathf::Clamp(Dot(from, to), -1.0f, 1.0f));
    const float length = Mathf::MoveTowards(currentLength, targetLength, maxMagnitudeDelta);
    if (angle <= maxRadiansDelta) return to * length;
    return TurnDirection(from, to, maxRadiansDelta) * length;
}

Vector3 Vector3::SlerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    const float lengthA = a.Magnitude();
    const float lengthB = b.Magnitude();
    if (lengthA <= kVector3NormalizeMin || lengthB <= kVector3NormalizeMin) return LerpUnclamped(a, b, t);
    const Vector3 from = a / lengthA;
    const Vector3 to = b / lengthB;
    const float angle = std::acos(Mathf::Clamp(Dot(from, to), -1.0f, 1.0f));
    const float length = Mathf::LerpUnclamped(lengthA, lengthB, t);
    // t scales the angle too, so values outside 0 to 1 turn beyond either end.
    return TurnDirection(from, to, angle * t) * length;
}

Vector3 Vector3::Slerp(const Vector3& a, const Vector3& b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

}  // namespace engine
