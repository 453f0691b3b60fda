/*
 * Implements indexing, lengths and float-to-grid conversion for Vector2Int; the conversions apply
 * the matching Mathf function to x and y separately.
 */
#include "engine/math/Vector2Int.h"

#include <cmath>
#include <stdexcept>

namespace engine {

int& Vector2Int::operator[](int i) {
    switch (i) {
        case 0: return x;
        case 1: return y;
        default: throw std::out_of_range("Vector2Int index out of range");
    }
}

int Vector2Int::operator[](int i) const { return const_cast<Vector2Int&>(*this)[i]; }

// The squares are summed as int and converted to float afterwards, so the int range limits the
// input.
float Vector2Int::Magnitude() const { return std::sqrt(static_cast<float>(SqrMagnitude())); }

float Vector2Int::Distance(Vector2Int a, Vector2Int b) { return (a - b).Magnitude(); }

// Floors towards negative infinity: (-0.5, 1.5) gives (-1, 1), where a cast would give (0, 1).
Vector2Int Vector2Int::FloorToInt(Vector2 v) { return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)}; }
Vector2Int Vector2Int::CeilToInt(Vector2 v) { return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)}; }
Vector2Int Vector2Int::RoundToInt(Vector2 v) { return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)}; }

}  // namespace engine
