/*
 * Holds the Vector3Int functions that throw, take a square root or round floats; rounding is left
 * to Mathf, one component at a time.
 */
#include "engine/math/Vector3Int.h"

#include <cmath>
#include <stdexcept>

namespace engine {

int& Vector3Int::operator[](int i) {
    switch (i) {
        case 0: return x;
        case 1: return y;
        case 2: return z;
        default: throw std::out_of_range("Vector3Int index out of range");
    }
}

int Vector3Int::operator[](int i) const { return const_cast<Vector3Int&>(*this)[i]; }

// The squares are summed as int and only then converted; (0, 3, 4) gives 25 and then 5.
float Vector3Int::Magnitude() const { return std::sqrt(static_cast<float>(SqrMagnitude())); }

float Vector3Int::Distance(const Vector3Int& a, const Vector3Int& b) { return (a - b).Magnitude(); }

Vector3Int Vector3Int::FloorToInt(const Vector3& v) {
    return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y), Mathf::FloorToInt(v.z)};
}
Vector3Int Vector3Int::CeilToInt(const Vector3& v) {
    return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y), Mathf::CeilToInt(v.z)};
}
Vector3Int Vector3Int::RoundToInt(const Vector3& v) {
    return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y), Mathf::RoundToInt(v.z)};
}

}  // namespace engine
