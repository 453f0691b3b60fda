/*
 * Implements the Vector4 functions that need a square root, a range check or a division guard,
 * following the same rules as their Vector3 counterparts, with w counted as an ordinary fourth
 * component.
 */
#include "engine/math/Vector4.h"

#include <cmath>
#include <stdexcept>

namespace engine {

float& Vector4::operator[](int i) {
    switch (i) {
        case 0: return x;
        case 1: return y;
        case 2: return z;
        case 3: return w;
        default: throw std::out_of_range("Vector4 index out of range");
    }
}

float Vector4::operator[](int i) const { return const_cast<Vector4&>(*this)[i]; }

float Vector4::Magnitude() const { return std::sqrt(SqrMagnitude()); }

Vector4 Vector4::Normalized() const {
    const float m = Magnitude();
    return m > 1e-5f ? *this / m : Zero();
}

float Vector4::Distance(const Vector4& a, const Vector4& b) { return (a - b).Magnitude(); }

Vector4 Vector4::MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta) {
    const Vector4 to = target - current;
    const float sq = to.SqrMagnitude();
    // A negative delta skips the distance test, because its square would look like a positive
    // reach, and then moves away from target.
    if (sq == 0.0f || (maxDistanceDelta >= 0.0f && sq <= maxDistanceDelta * maxDistanceDelta)) return target;
    return current + to / std::sqrt(sq) * maxDistanceDelta;
}

Vector4 Vector4::Project(const Vector4& v, const Vector4& onNormal) {
    const float sq = Dot(onNormal, onNormal);
    if (sq < Mathf::Epsilon) return Zero();
    // onNormal need not have unit length, since dividing by sq cancels it.
    return onNormal * (Dot(v, onNormal) / sq);
}

}  // namespace engine
