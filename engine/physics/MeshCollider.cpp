/*
 * Keeps a mesh's triangles in local space and answers casts, nearest points and capsule contacts
 * from a world-space copy. World() builds that copy, its bounds and the grid on first need and
 * again after the triangles or the matrix change, so each query goes through it first. Casts and
 * contacts then narrow the triangles by bounds before the exact tests, while ClosestPoint walks
 * them all and skips by box distance.
 */
#include "engine/physics/MeshCollider.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "engine/core/Transform.h"
#include "engine/physics/PhysicsShapes.h"

namespace engine {

void MeshCollider::SetTriangles(std::vector<Vector3> vertices, const std::vector<int>& indices) {
  vertices_ = std::move(vertices);
  triangles_.clear();
  const int n = static_cast<int>(vertices_.size());
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    std::array<int, 3> t{indices[i], indices[i + 1], indices[i + 2]};
    if (t[0] < 0 || t[1] < 0 || t[2] < 0 || t[0] >= n || t[1] >= n || t[2] >= n) continue;
    const Vector3 &a = vertices_[t[0]], &b = vertices_[t[1]], &c = vertices_[t[2]];
    // The cross product is twice the area long, so this drops slivers of up to 5e-11 square units,
    // which have no dependable normal.
    if (Vector3::Cross(b - a, c - a).SqrMagnitude() <= 1e-20f) continue;
    triangles_.push_back(t);
  }
  ++trianglesVersion_;
  // The matrix may be unchanged while the triangles are new, so both early returns in World() must
  // be shut off.
  worldValid_ = false;
}

const std::vector<MeshCollider::WorldTriangle>& MeshCollider::World() const {
  const Transform* t = transform();
  const std::uint64_t version = t->worldVersion();
  if (worldValid_ && worldTransform_ == t && worldVersion_ == version) return world_;
  // Stored before the matrix is compared, so that a new version with an equal matrix costs one
  // comparison and later calls return at the first test.
  worldTransform_ = t;
  worldVersion_ = version;
  const Matrix4x4& m = t->localToWorldMatrix();
  if (worldValid_ && std::memcmp(m.m, worldMatrix_.m, sizeof(m.m)) == 0) return world_;
  worldMatrix_ = m;
  worldValid_ = true;
  world_.clear();
  world_.reserve(triangles_.size());
  bool first = true;
  for (const auto& t : triangles_) {
    WorldTriangle w;
    w.a = m.MultiplyPoint3x4(vertices_[t[0]]);
    w.b = m.MultiplyPoint3x4(vertices_[t[1]]);
    w.c = m.MultiplyPoint3x4(vertices_[t[2]]);
    w.normal = PhysicsShapes::TriangleNormal(w.a, w.b, w.c);
    w.box = Bounds(w.a, Vector3());
    w.box.Encapsulate(w.b);
    w.box.Encapsulate(w.c);
    // The first box replaces the bounds of the previous build; merely encapsulating would keep the
    // old extent.
    if (first) worldBounds_ = w.box;
    worldBounds_.Encapsulate(w.box);
    first = false;
    world_.push_back(w);
  }
  // Without triangles the bounds shrink to a point at the object's position.
  if (first) worldBounds_ = Bounds(m.GetPosition(), Vector3());
  std::vector<Bounds> boxes;
  boxes.reserve(world_.size());
  // Same order as world_, because the grid hands back positions in this list and ForEachNear uses
  // them as indices into world_.
  for (const auto& w : world_) boxes.push_back(w.box);
  grid_.Build(boxes);
  return world_;
}

Bounds MeshCollider::bounds() const {
  World();
  return worldBounds_;
}

bool MeshCollider::Cast(const Vector3& o, const Vector3& d, float maxT, float inflate, float& t, Vector3& n) const {
  // Only triangles whose bounds meet the swept segment's bounds.
  float reach = std::isfinite(maxT) ? maxT : 1e30f;
  Vector3 end = o + d * std::fmin(reach, 1e7f);
  Bounds sweep(o, Vector3());
  sweep.Encapsulate(end);
  sweep.Expand(2.0f * inflate);
  float best = std::numeric_limits<float>::infinity();
  Vector3 bestN;
  ForEachNear(sweep, [&](const WorldTriangle& w) {
    float ht = 0.0f;
    Vector3 hn;
    bool hit = inflate > 0.0f ? PhysicsShapes::SphereCastTriangle(o, d, inflate, w.a, w.b, w.c, maxT, ht, hn)
                              : PhysicsShapes::RayTriangle(o, d, w.a, w.b, w.c, maxT, ht, hn);
    if (hit && ht < best) {
      best = ht;
      bestN = hn;
    }
  });
  // Nothing met stays at infinity, which an unbounded cast would take for a hit.
  if (std::isinf(best) || !(best <= maxT)) return false;
  t = best;
  n = bestN;
  return true;
}

Vector3 MeshCollider::ClosestPoint(const Vector3& p) const {
  const auto& tris = World();
  Vector3 best = p;
  float bestD = std::numeric_limits<float>::infinity();
  for (const auto& w : tris) {
    // A triangle is never nearer than its box, so one whose box is no nearer than the best so far
    // can be skipped. The first is always measured, as the best starts at infinity.
    if (w.box.SqrDistance(p) >= bestD) continue;
    Vector3 q = PhysicsShapes::ClosestOnTriangle(p, w.a, w.b, w.c);
    float d = (q - p).SqrMagnitude();
    if (d < bestD) {
      bestD = d;
      best = q;
    }
  }
  return best;
}

void MeshCollider::CapsuleContacts(const Vector3& a, const Vector3& b, float r, float margin,
                                   std::vector<ShapeContact>& out) const {
  Bounds reach(a, Vector3());
  reach.Encapsulate(b);
  reach.Expand(2.0f * (r + margin));
  ForEachNear(reach, [&](const WorldTriangle& w) {
    Vector3 onAxis, onTri;
    float d = std::sqrt(PhysicsShapes::ClosestSegmentTriangle(a, b, w.a, w.b, w.c, onAxis, onTri));
    // Leaves only this triangle's callback; the others are still visited.
    if (d - r > margin) return;
    ShapeContact c;
    c.point = onTri;
    c.axisPoint = onAxis;
    if (d > 1e-6f) {
      // Points from the triangle to the axis, whichever way the triangle faces, so both sides push
      // out.
      c.normal = (onAxis - onTri) / d;
      c.separation = d - r;
    } else {
      // The segment crosses the triangle: out on the side its middle is on,
      // as deep as the end on the other side.
      float side = Vector3::Dot((a + b) * 0.5f - w.a, w.normal);
      c.normal = side >= 0.0f ? w.normal : -w.normal;
      // For ground at y = 0 and a segment from y = -0.2 to 0.8, the middle is above, so the normal
      // is up, the depth is 0.2 and, with r = 0.5, the separation is -0.7.
      float depth = std::fmax(0.0f, -std::fmin(Vector3::Dot(a - w.a, c.normal), Vector3::Dot(b - w.a, c.normal)));
      c.separation = -depth - r;
    }
    out.push_back(c);
  });
}

}  // namespace engine
