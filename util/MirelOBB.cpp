/*
 * Builds oriented boxes and keeps the derived diagonal and half extents in step: constructors and
 * SetSizeMinMax end in UpdateDerived.
 */
#include "util/MirelOBB.h"

#include "engine/core/Transform.h"

using engine::Vector3;

namespace {
// The threshold keeps a near-zero length out of the division.
Vector3 Unit(const Vector3& v) {
  float m = v.Magnitude();
  return m < 0.00001f ? Vector3::Zero() : v / m;
}
}  // namespace

MirelOBB::MirelOBB(const engine::Transform& ts, const Vector3& sizeValue)
    : center(ts.position()), forward(ts.forward()), right(ts.right()), up(ts.up()), size(sizeValue) {
  UpdateDerived();
}

MirelOBB::MirelOBB(const Vector3& p, const Vector3& s, const Vector3& f, const Vector3& u, const Vector3& r)
    : center(p), forward(f), right(r), up(u), size(s) {
  UpdateDerived();
}

MirelOBB MirelOBB::GetTransformOBB(float scale, const engine::Quaternion& rot) const {
  return MirelOBB(center, size * scale, Unit(rot * forward), Unit(rot * up), Unit(rot * right));
}

void MirelOBB::SetSizeMinMax(float min, float max) {
  for (float* c : {&size.x, &size.y, &size.z}) {
    // If min exceeds max, max wins: with 2 and 1, a component of 0 becomes 2, then 1.
    if (*c < min) *c = min;
    if (*c > max) *c = max;
  }
  UpdateDerived();
}

void MirelOBB::UpdateDerived() {
  len = size.Magnitude();
  aabbMin = size * -0.5f;
  aabbMax = size * 0.5f;
}
