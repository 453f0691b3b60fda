/*
 * Holds a triangle's corners together with the edges and normal that its constructor derives from
 * them. There are no setters, so the derived vectors cannot drift from the corners while the
 * getters hand out references to them.
 */
#pragma once

#include "engine/math/Vector3.h"
#include "util/MathUtilShape.h"

namespace MathUtil {

class Triangle : public Shape {
 public:
  Triangle(const engine::Vector3& a, const engine::Vector3& b, const engine::Vector3& c);

  const engine::Vector3& A() const { return a_; }
  const engine::Vector3& B() const { return b_; }
  const engine::Vector3& C() const { return c_; }
  const engine::Vector3& AB() const { return ab_; }
  const engine::Vector3& BC() const { return bc_; }
  const engine::Vector3& CA() const { return ca_; }
  const engine::Vector3& Normal() const { return normal_; }
  void DrawGizmos(bool) const override {}

 private:
  engine::Vector3 a_, b_, c_, normal_, ab_, bc_, ca_;
};

}  // namespace MathUtil
