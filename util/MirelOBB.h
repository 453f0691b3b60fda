#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

// An oriented box: centre, three axes and size; len (the full diagonal),
// aabbMin and aabbMax (-size/2 and size/2) always follow the size.
struct MirelOBB {
  engine::Vector3 center;
  engine::Vector3 forward;
  engine::Vector3 right;
  engine::Vector3 up;
  engine::Vector3 size;
  float len = 0.0f;
  engine::Vector3 aabbMin;
  engine::Vector3 aabbMax;

  MirelOBB() = default;
  // The transform's world position and axes.
  MirelOBB(const engine::Transform& ts, const engine::Vector3& sizeValue);
  MirelOBB(const engine::Vector3& p, const engine::Vector3& s, const engine::Vector3& f, const engine::Vector3& u,
           const engine::Vector3& r);

  // The axes turned by rot and normalised (an axis shorter than 0.00001
  // becomes zero), the size scaled.
  MirelOBB GetTransformOBB(float scale, const engine::Quaternion& rot) const;
  // Raises each size component to min, then lowers it to max.
  void SetSizeMinMax(float min, float max);

 private:
  void UpdateDerived();
};
