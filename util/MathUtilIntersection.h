#pragma once

#include "engine/math/Vector2.h"

namespace MathUtil {

class AABB;
class Plane;
class Ray;
class Triangle;

// Overlap tests in single precision; touching counts as overlap. Every pair
// is offered in both argument orders.
class Intersection {
 public:
  // Slab test of the ray's infinite line against the box.
  static bool Intersects(const Ray& ray, const AABB& box);
  static bool Intersects(const AABB& box, const Ray& ray) { return Intersects(ray, box); }
  // Hit in front of the origin (Moller-Trumbore); edges count.
  static bool Intersects(const Ray& ray, const Triangle& tri);
  static bool Intersects(const Triangle& tri, const Ray& ray) { return Intersects(ray, tri); }
  // Separating-axis test.
  static bool Intersects(const Triangle& tri, const AABB& box);
  static bool Intersects(const AABB& box, const Triangle& tri) { return Intersects(tri, box); }
  static bool Intersects(const Plane& plane, const AABB& box);
  static bool Intersects(const AABB& box, const Plane& plane) { return Intersects(plane, box); }
  // Circle against the rectangle min..max in 2D.
  static bool Intersects(engine::Vector2 center, float radius, engine::Vector2 min, engine::Vector2 max);
};

}  // namespace MathUtil
