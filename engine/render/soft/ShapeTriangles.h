#pragma once

#include <array>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// World triangles of the shapes captures draw, appended to a list: an
// oriented box, and a sphere or capsule as rings of quads.
class ShapeTriangles {
 public:
  using Triangle = std::array<Vector3, 3>;

  static void Box(const Vector3& centre, const Quaternion& rotation, const Vector3& halfExtents,
                  std::vector<Triangle>& out);
  static void Sphere(const Vector3& centre, float radius, std::vector<Triangle>& out);
  // The capsule round the segment a-b (a sphere when a == b).
  static void Capsule(const Vector3& a, const Vector3& b, float radius, std::vector<Triangle>& out);
};

}  // namespace engine
