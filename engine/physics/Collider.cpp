/*
 * Gives colliders their shared behaviour: each joins the physics world when enabled and leaves it
 * when disabled, and a convex solid gets its capsule contact from ClosestPoint alone, with
 * ExitDirection taking over once the capsule's axis reaches inside it. At most one contact is
 * appended per call.
 */
#include "engine/physics/Collider.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

void Collider::OnEnable() { Physics::Register(this); }
void Collider::OnDisable() { Physics::Unregister(this); }

bool Collider::AsCapsule(Vector3&, Vector3&, float&) const { return false; }

bool Collider::ExitDirection(const Vector3&, Vector3&, float&) const { return false; }

void Collider::CapsuleContacts(const Vector3& a, const Vector3& b, float r, float margin,
                               std::vector<ShapeContact>& out) const {
  // A convex solid: the distance from the shape to a point of the segment is
  // convex along the segment, so a golden-section search finds the nearest
  // point of the segment.
  auto gap = [&](float s) {
    Vector3 p = a + (b - a) * s;
    return (ClosestPoint(p) - p).SqrMagnitude();
  };
  // Each round keeps 0.618 of the interval and reuses one of the two samples, so it costs a single
  // new ClosestPoint; a length of 1 falls below 1e-6 after about 29 rounds.
  constexpr float k = 0.6180339887f;
  float lo = 0.0f, hi = 1.0f;
  float x1 = hi - k * (hi - lo), x2 = lo + k * (hi - lo);
  float f1 = gap(x1), f2 = gap(x2);
  for (int i = 0; i < 40 && hi - lo > 1e-6f; ++i) {
    if (f1 <= f2) {
      hi = x2;
      x2 = x1;
      f2 = f1;
      x1 = hi - k * (hi - lo);
      f1 = gap(x1);
    } else {
      lo = x1;
      x1 = x2;
      f1 = f2;
      x2 = lo + k * (hi - lo);
      f2 = gap(x2);
    }
  }
  float s = (lo + hi) * 0.5f;
  // The search only closes in on an end, so both exact ends are tried too.
  for (float end : {0.0f, 1.0f})
    if (gap(end) < gap(s)) s = end;
  Vector3 axisPoint = a + (b - a) * s;
  Vector3 onShape = ClosestPoint(axisPoint);
  Vector3 off = axisPoint - onShape;
  float d = off.Magnitude();
  ShapeContact c;
  c.axisPoint = axisPoint;
  // On or inside the solid the offset is too short to give a direction.
  if (d > 1e-6f) {
    c.point = onShape;
    c.normal = off / d;
    c.separation = d - r;
  } else {
    float depth = 0.0f;
    if (!ExitDirection(axisPoint, c.normal, depth)) c.normal = Vector3::Up();
    c.point = axisPoint + c.normal * depth;
    c.separation = -depth - r;
  }
  if (c.separation <= margin) out.push_back(c);
}

Transform* RaycastHit::transform() const { return collider ? collider->transform() : nullptr; }

}  // namespace engine
