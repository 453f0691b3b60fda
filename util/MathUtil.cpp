// The shapes of MathUtil and their overlap tests.
#include <cmath>
#include <limits>

#include "util/MathUtilAABB.h"
#include "util/MathUtilIntersection.h"
#include "util/MathUtilPlane.h"
#include "util/MathUtilRay.h"
#include "util/MathUtilShape.h"
#include "util/MathUtilTriangle.h"

using engine::Vector2;
using engine::Vector3;

namespace MathUtil {

namespace {

// The smallest positive float: only zero lies strictly between it and its negative, so the
// determinant check below rejects exactly zero.
constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();

float Axis(const Vector3& v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }

// Projects the box onto n: r is the half-width of that projection, s the signed offset of the box
// centre from the plane. For n = (0, 1, 0), y from 0 to 2 and distance 2, r is 1 and s is -1, so
// the touching box passes. n need not have unit length, but distance must be measured with the
// same n.
bool PlaneBox(const Vector3& n, float distance, const Vector3& min, const Vector3& max) {
  Vector3 m = (min + max) * 0.5f;
  Vector3 h = max - m;
  float r = h.x * std::fabs(n.x) + h.y * std::fabs(n.y) + h.z * std::fabs(n.z);
  float s = Vector3::Dot(n, m) - distance;
  return std::fabs(s) <= r;
}

}  // namespace

// The casts rely on the type tag alone, so each subclass must hand its own tag to the Shape
// constructor.
bool Shape::Intersects(const Shape& shape) const {
  using T = Type;
  T a = type();
  T b = shape.type();
  auto& self = *this;
  if (a == T::Ray && b == T::AABB) return Intersection::Intersects(static_cast<const Ray&>(self), static_cast<const AABB&>(shape));
  if (a == T::AABB && b == T::Ray) return Intersection::Intersects(static_cast<const AABB&>(self), static_cast<const Ray&>(shape));
  if (a == T::Ray && b == T::Triangle)
    return Intersection::Intersects(static_cast<const Ray&>(self), static_cast<const Triangle&>(shape));
  if (a == T::Triangle && b == T::Ray)
    return Intersection::Intersects(static_cast<const Triangle&>(self), static_cast<const Ray&>(shape));
  if (a == T::Triangle && b == T::AABB)
    return Intersection::Intersects(static_cast<const Triangle&>(self), static_cast<const AABB&>(shape));
  if (a == T::AABB && b == T::Triangle)
    return Intersection::Intersects(static_cast<const AABB&>(self), static_cast<const Triangle&>(shape));
  if (a == T::Plane && b == T::AABB)
    return Intersection::Intersects(static_cast<const Plane&>(self), static_cast<const AABB&>(shape));
  if (a == T::AABB && b == T::Plane)
    return Intersection::Intersects(static_cast<const AABB&>(self), static_cast<const Plane&>(shape));
  // Pairs of the same kind, and a plane with a ray or a triangle, end here, so false does not
  // prove that the shapes are apart.
  return false;
}

AABB::AABB(const Vector3& min, const Vector3& max)
    : Shape(Type::AABB), min_(Vector3::Min(min, max)), max_(Vector3::Max(min, max)) {}

// Of two boxes that share a face, just one contains a point on it; a box with no extent on some
// axis contains nothing.
bool AABB::Contains(const Vector3& p) const {
  return p.x >= min_.x && p.x < max_.x && p.y >= min_.y && p.y < max_.y && p.z >= min_.z && p.z < max_.z;
}

Ray::Ray(const Vector3& point, const Vector3& dir)
    : Shape(Type::Ray), point_(point), dir_(dir), invDir_(1.0f / dir.x, 1.0f / dir.y, 1.0f / dir.z) {
  sign_ = Vector3(invDir_.x < 0 ? 1.0f : 0.0f, invDir_.y < 0 ? 1.0f : 0.0f, invDir_.z < 0 ? 1.0f : 0.0f);
}

Triangle::Triangle(const Vector3& a, const Vector3& b, const Vector3& c)
    : Shape(Type::Triangle), a_(a), b_(b), c_(c), ab_(b - a), bc_(c - b), ca_(a - c) {
  Vector3 n = Vector3::Cross(ab_, bc_);
  normal_ = n / n.Magnitude();
}

bool Intersection::Intersects(const Ray& ray, const AABB& box) {
  const Vector3& p = ray.Point();
  const Vector3& inv = ray.InvDir();
  const Vector3& sign = ray.Sign();
  // Picks the face that the line meets first (near) or last on an axis. From x = 5 with direction
  // -1 and a box from 0 to 2, the near face is 2 at t = 3 and the far one is 0 at t = 5.
  auto bound = [&](int axis, bool near) {
    bool useMax = (Axis(sign, axis) == 1.0f) == near;
    return Axis(useMax ? box.Max() : box.Min(), axis);
  };
  float tmin = (bound(0, true) - p.x) * inv.x;
  float tmax = (bound(0, false) - p.x) * inv.x;
  float tymin = (bound(1, true) - p.y) * inv.y;
  float tymax = (bound(1, false) - p.y) * inv.y;
  if (tmin > tymax || tymin > tmax) return false;
  // Keep the overlap of the x and y intervals, which the z interval must then meet as well.
  if (tymin > tmin) tmin = tymin;
  if (tymax < tmax) tmax = tymax;
  float tzmin = (bound(2, true) - p.z) * inv.z;
  float tzmax = (bound(2, false) - p.z) * inv.z;
  if (tmin > tzmax || tzmin > tmax) return false;
  return true;
}

bool Intersection::Intersects(const Ray& ray, const Triangle& tri) {
  Vector3 e1 = tri.B() - tri.A();
  Vector3 e2 = tri.C() - tri.A();
  // For A (0,0,0), B (1,0,0), C (0,1,0) and a ray from (0.25, 0.25, -2) along +z, det is -1, u and
  // v are 0.25 and t is 2. Either sign of det is accepted, so both faces of the triangle can be
  // hit.
  Vector3 p = Vector3::Cross(ray.Dir(), e2);
  float det = Vector3::Dot(e1, p);
  if (det > -kEpsilon && det < kEpsilon) return false;
  float f = 1.0f / det;
  Vector3 s = ray.Point() - tri.A();
  float u = f * Vector3::Dot(s, p);
  if (u < 0.0f || u > 1.0f) return false;
  Vector3 q = Vector3::Cross(s, e1);
  float v = f * Vector3::Dot(ray.Dir(), q);
  if (v < 0.0f || u + v > 1.0f) return false;
  // Measured in lengths of the ray's direction, which may not be 1.
  float t = f * Vector3::Dot(e2, q);
  return t > kEpsilon;
}

bool Intersection::Intersects(const Triangle& tri, const AABB& box) {
  // With the box centre as origin, the box projects onto any axis as -r to r, so one radius per
  // axis is enough.
  Vector3 m = (box.Min() + box.Max()) * 0.5f;
  Vector3 h = box.Max() - m;
  Vector3 t[3] = {tri.A() - m, tri.B() - m, tri.C() - m};
  Vector3 f[3] = {t[1] - t[0], t[2] - t[1], t[0] - t[2]};
  const Vector3 axes[3] = {Vector3(1, 0, 0), Vector3(0, 1, 0), Vector3(0, 0, 1)};
  for (const Vector3& unit : axes) {
    for (const Vector3& edge : f) {
      // An edge parallel to the unit axis gives a zero vector; all projections and r are then 0,
      // and the axis separates nothing.
      Vector3 n = Vector3::Cross(unit, edge);
      float p0 = Vector3::Dot(t[0], n), p1 = Vector3::Dot(t[1], n), p2 = Vector3::Dot(t[2], n);
      float lo = std::fmin(p0, std::fmin(p1, p2));
      float hi = std::fmax(p0, std::fmax(p1, p2));
      float r = h.x * std::fabs(n.x) + h.y * std::fabs(n.y) + h.z * std::fabs(n.z);
      if (lo > r || hi < -r) return false;
    }
  }
  for (int axis = 0; axis < 3; ++axis) {
    float a = Axis(t[0], axis), b = Axis(t[1], axis), c = Axis(t[2], axis);
    float he = Axis(h, axis);
    if (std::fmin(a, std::fmin(b, c)) > he || std::fmax(a, std::fmax(b, c)) < -he) return false;
  }
  Vector3 n = Vector3::Cross(f[1], f[0]);
  float len = n.Magnitude();
  // A triangle with almost no area has no usable normal. The zero vector makes PlaneBox compare 0
  // with 0 and pass, leaving the result to the axes tested above.
  n = len > 0.00001f ? n / len : Vector3::Zero();
  return PlaneBox(n, Vector3::Dot(n, tri.A()), box.Min(), box.Max());
}

bool Intersection::Intersects(const Plane& plane, const AABB& box) {
  return PlaneBox(plane.Normal(), plane.Distance(), box.Min(), box.Max());
}

// Folds the centre into one quadrant around the rectangle's middle, then tests sides before the
// corner. For a rectangle from (0,0) to (4,2), centre (5,3) and radius 1, cx and cy are 1, and 2 >
// 1 means no overlap. min must not exceed max, as nothing is sorted here.
bool Intersection::Intersects(Vector2 center, float radius, Vector2 min, Vector2 max) {
  float hw = (max.x - min.x) * 0.5f;
  float hh = (max.y - min.y) * 0.5f;
  float dx = std::fabs(center.x - (min.x + hw));
  float dy = std::fabs(center.y - (min.y + hh));
  if (dx > hw + radius || dy > hh + radius) return false;
  if (dx <= hw || dy <= hh) return true;
  float cx = dx - hw, cy = dy - hh;
  return cx * cx + cy * cy <= radius * radius;
}

}  // namespace MathUtil
