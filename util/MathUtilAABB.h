#pragma once

#include "engine/math/Vector3.h"
#include "util/MathUtilShape.h"

namespace MathUtil {

// An axis-aligned box; each axis of the two corners is sorted.
class AABB : public Shape {
 public:
  AABB(const engine::Vector3& min, const engine::Vector3& max);

  const engine::Vector3& Min() const { return min_; }
  const engine::Vector3& Max() const { return max_; }
  engine::Vector3 Center() const { return (min_ + max_) * 0.5f; }

  // Lower bounds closed, upper bounds open.
  bool Contains(const engine::Vector3& pos) const;
  void DrawGizmos(bool) const override {}

 private:
  engine::Vector3 min_;
  engine::Vector3 max_;
};

}  // namespace MathUtil
