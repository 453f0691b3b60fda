#pragma once

#include "engine/math/Vector3.h"
#include "util/MathUtilShape.h"

namespace MathUtil {

// A ray with its inverse direction (IEEE division: a zero coordinate gives an
// infinity of that zero's sign) and the per-axis sign of it. The direction is
// not normalised.
class Ray : public Shape {
 public:
  Ray(const engine::Vector3& point, const engine::Vector3& dir);

  const engine::Vector3& Point() const { return point_; }
  const engine::Vector3& Dir() const { return dir_; }
  const engine::Vector3& InvDir() const { return invDir_; }
  const engine::Vector3& Sign() const { return sign_; }
  void DrawGizmos(bool) const override {}

 private:
  engine::Vector3 point_;
  engine::Vector3 dir_;
  engine::Vector3 invDir_;
  engine::Vector3 sign_;
};

}  // namespace MathUtil
