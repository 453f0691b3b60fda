/*
 * Builds boxes, spheres and capsules from quads, each split into two triangles and appended to the
 * caller's list, which is not cleared first. A sphere is a capsule whose two ends coincide.
 */
#include "engine/render/soft/ShapeTriangles.h"

#include <cmath>

namespace engine {
namespace {

constexpr int kRings = 8;     // latitude steps, even: half for each cap
constexpr int kSegments = 12;  // longitude steps
constexpr float kPi = 3.14159265358979f;

void Quad(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3,
          std::vector<ShapeTriangles::Triangle>& out) {
  // The corners must go round the edge in order, as both triangles share the diagonal p0-p2.
  out.push_back({p0, p1, p2});
  out.push_back({p2, p3, p0});
}

// Two unit vectors square to `axis` and to each other.
void Perpendiculars(const Vector3& axis, Vector3& v, Vector3& w) {
  // Crossing nearly parallel vectors gives almost no length to normalise, so a steep axis such as
  // (0, 1, 0) takes Right as its helper.
  const Vector3 helper = std::abs(axis.y) < 0.9f ? Vector3::Up() : Vector3::Right();
  v = Vector3::Cross(axis, helper).Normalized();
  w = Vector3::Cross(axis, v);
}

}  // namespace

void ShapeTriangles::Box(const Vector3& centre, const Quaternion& rotation, const Vector3& half,
                         std::vector<Triangle>& out) {
  Vector3 corner[8];
  for (int i = 0; i < 8; ++i) {
    // Bits 0, 1 and 2 of the index pick the side on x, y and z: corner 5 is (+x, -y, +z).
    const Vector3 local((i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y, (i & 4) ? half.z : -half.z);
    corner[i] = centre + rotation * local;
  }
  // Each row goes round its face so that the cross product of its first two edges points out of
  // the box.
  static constexpr int kFaces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                       {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
  for (const auto& f : kFaces) Quad(corner[f[0]], corner[f[1]], corner[f[2]], corner[f[3]], out);
}

void ShapeTriangles::Sphere(const Vector3& centre, float radius, std::vector<Triangle>& out) {
  Capsule(centre, centre, radius, out);
}

void ShapeTriangles::Capsule(const Vector3& a, const Vector3& b, float radius, std::vector<Triangle>& out) {
  const Vector3 along = b - a;
  // Coinciding ends give no direction to normalise; Up serves, as a sphere may have its poles
  // anywhere.
  const Vector3 axis = along.SqrMagnitude() > 1e-12f ? along.Normalized() : Vector3::Up();
  Vector3 v, w;
  Perpendiculars(axis, v, w);
  // Rings from the bottom pole to the top one; the equator twice, once
  // round each end, so that the middle is the capsule's cylinder.
  auto point = [&](int ring, int segment) {
    const bool top = ring > kRings / 2;
    // Rings 4 and 5 both get latitude 4, the equator, the first round a and the second round b.
    const int latitude = top ? ring - 1 : ring;
    const float theta = -kPi / 2 + kPi * static_cast<float>(latitude) / static_cast<float>(kRings);
    const float phi = 2 * kPi * static_cast<float>(segment) / static_cast<float>(kSegments);
    const Vector3 round = (v * std::cos(phi) + w * std::sin(phi)) * std::cos(theta) + axis * std::sin(theta);
    return (top ? b : a) + round * radius;
  };
  // Ten rings, 0 to 9, make nine bands of 12 quads, 216 triangles in all. The band from ring 4 to
  // 5 is the cylinder, which has no height for a sphere.
  for (int ring = 0; ring <= kRings; ++ring) {
    for (int s = 0; s < kSegments; ++s) {
      Quad(point(ring, s), point(ring, s + 1), point(ring + 1, s + 1), point(ring + 1, s), out);
    }
  }
}

}  // namespace engine
