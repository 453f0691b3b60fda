/*
 * Holds a plane as a normal and a distance, both kept as given without normalising, tagged so that
 * Shape can dispatch its test against a box.
 */
#pragma once

#include "engine/math/Vector3.h"
#include "util/MathUtilShape.h"

namespace MathUtil {

// The points p with normal . p = distance.
class Plane : public Shape {
 public:
  Plane(const engine::Vector3& normal, float distance) : Shape(Type::Plane), normal_(normal), distance_(distance) {}

  const engine::Vector3& Normal() const { return normal_; }
  float Distance() const { return distance_; }
  void DrawGizmos(bool) const override {}

 private:
  engine::Vector3 normal_;
  float distance_;
};

}  // namespace MathUtil
