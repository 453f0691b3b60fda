/*
 * Answers ray, sphere-sweep, closest-point, exit and bounds queries for a box that may be moved,
 * turned and scaled. The extents and centre come from World(), which recomputes them only when the
 * transform, its world version or the box's own fields change, so const queries may write to the
 * shared `world_`. A plain ray is tried against axis-aligned bounds before the turned box, while a
 * sweep with a radius is put together from simpler ray tests.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>

#include "engine/core/Transform.h"
#include "engine/physics/PhysicsShapes.h"

namespace engine {

namespace {

// Whether two values of floats hold the same bits, word by word (a NaN
// equals itself, 0 and -0 differ): the key of a kept world box.
template <class T>
bool SameBits(const T& a, const T& b) {
  static_assert(sizeof(T) % sizeof(std::uint32_t) == 0);
  std::uint32_t wa[sizeof(T) / sizeof(std::uint32_t)];
  std::uint32_t wb[sizeof(T) / sizeof(std::uint32_t)];
  std::memcpy(wa, &a, sizeof(T));
  std::memcpy(wb, &b, sizeof(T));
  std::uint32_t diff = 0;
  for (std::size_t i = 0; i < sizeof(T) / sizeof(std::uint32_t); ++i) diff |= wa[i] ^ wb[i];
  return diff == 0;
}

}  // namespace

const BoxCollider::WorldBox& BoxCollider::World() const {
  const Transform* t = transform();
  const std::uint64_t version = t->worldVersion();
  // A new collider holds a null transform here, so its first query always computes.
  if (world_.transform == t && world_.version == version && SameBits(center, world_.localCenter) &&
      SameBits(size, world_.localSize)) {
    return world_;
  }
  const Quaternion rotation = t->rotation();
  const Vector3 s = t->lossyScale();
  // The absolute value keeps extents from going negative under a mirrored scale: size 2 at scale
  // -3 gives 3.
  const Vector3 half{std::fabs(size.x * s.x) * 0.5f, std::fabs(size.y * s.y) * 0.5f, std::fabs(size.z * s.z) * 0.5f};
  const Vector3 ax = rotation * Vector3(half.x, 0, 0), ay = rotation * Vector3(0, half.y, 0),
                az = rotation * Vector3(0, 0, half.z);
  const Vector3 worldCenter = t->TransformPoint(center);
  // The margin grows with the coordinates, as float rounding does: half extents of 1 each at x =
  // 100 give 1e-4 * (1 + 100 + 3) = 0.0104.
  const float margin = 1e-4f * (1.0f + std::fmax(std::fabs(worldCenter.x), std::fmax(std::fabs(worldCenter.y),
                                                                                     std::fabs(worldCenter.z))) +
                                half.x + half.y + half.z);
  // Adding the absolute parts of the three half axes gives the farthest corner along a world axis:
  // half extents of 1 turned 45 degrees about y reach 0.707 + 0 + 0.707 = 1.414 in x, plus the
  // margin.
  const auto span = [margin](float a, float b, float c) { return std::fabs(a) + std::fabs(b) + std::fabs(c) + margin; };
  world_ = {t, version, rotation, center, size, worldCenter, half,
            {span(ax.x, ay.x, az.x), span(ax.y, ay.y, az.y), span(ax.z, ay.z, az.z)}};
  return world_;
}

// Whether the segment from o over maxT along d stays clear of the world
// box's grown bounds on some axis: then it cannot touch the box.
bool BoxCollider::SegmentMisses(const WorldBox& box, const Vector3& o, const Vector3& d, float maxT) {
  // An endless ray has no end point to compare, and 0 * infinity would give NaN.
  if (!std::isfinite(maxT)) return false;
  const Vector3 e = o + d * maxT;
  // Plain comparisons: a NaN leaves the box to the full test.
  const auto clear = [](float a, float b, float c, float r) {
    // True when both ends lie beyond the same side: x from 5 to 9 misses a centre of 0 with reach
    // 2, since 5 > 2.
    return (a < b ? a : b) > c + r || (a < b ? b : a) < c - r;
  };
  return clear(o.x, e.x, box.center.x, box.reach.x) || clear(o.y, e.y, box.center.y, box.reach.y) ||
         clear(o.z, e.z, box.center.z, box.reach.z);
}

Vector3 BoxCollider::WorldCenter() const { return World().center; }

Vector3 BoxCollider::WorldHalfExtents() const { return World().halfExtents; }

Quaternion BoxCollider::WorldRotation() const { return transform()->rotation(); }

bool BoxCollider::Cast(const Vector3& o, const Vector3& d, float maxT, float inflate, float& t, Vector3& n) const {
  const WorldBox& box = World();
  const Vector3 c = box.center, h = box.halfExtents;
  const Quaternion rot = box.rotation;
  if (inflate <= 0.0f) return !SegmentMisses(box, o, d, maxT) && PhysicsShapes::RayBox(o, d, c, rot, h, maxT, t, n);
  // A swept sphere hits the box grown by the radius: three boxes grown along
  // one axis each, and capsules along the twelve edges (corners included).
  if ((o - PhysicsShapes::ClosestOnBox(o, c, rot, h)).SqrMagnitude() <= inflate * inflate) return false;
  // A sphere that already touches the box at its start has been turned away above, as no hit.
  float best = std::numeric_limits<float>::infinity();
  Vector3 bestN;
  auto consider = [&](bool hit, float ht, const Vector3& hn) {
    // The strict comparison keeps the first of equal hits, so the grown boxes win ties over the
    // edge capsules.
    if (hit && ht < best) {
      best = ht;
      bestN = hn;
    }
  };
  for (int axis = 0; axis < 3; ++axis) {
    Vector3 grown = h;
    (axis == 0 ? grown.x : (axis == 1 ? grown.y : grown.z)) += inflate;
    float ht = 0.0f;
    Vector3 hn;
    bool hit = PhysicsShapes::RayBox(o, d, c, rot, grown, maxT, ht, hn);
    consider(hit, ht, hn);
  }
  for (int axis = 0; axis < 3; ++axis) {
    for (int s1 : {-1, 1}) {
      for (int s2 : {-1, 1}) {
        Vector3 a = h, b = h;
        // u and v are the other two axes, and the four sign pairs pick the four edges parallel to
        // `axis`. With h = (1, 2, 3), axis 0 and signs -1 and 1, the edge runs from (-1, -2, 3) to
        // (1, -2, 3).
        int u = (axis + 1) % 3, v = (axis + 2) % 3;
        auto set = [](Vector3& p, int i, float value) { (i == 0 ? p.x : (i == 1 ? p.y : p.z)) = value; };
        auto get = [](const Vector3& p, int i) { return i == 0 ? p.x : (i == 1 ? p.y : p.z); };
        set(a, u, s1 * get(h, u));
        set(a, v, s2 * get(h, v));
        b = a;
        set(a, axis, -get(h, axis));
        set(b, axis, get(h, axis));
        float ht = 0.0f;
        Vector3 hn;
        bool hit = PhysicsShapes::RayCapsule(o, d, c + rot * a, c + rot * b, inflate, maxT, ht, hn);
        consider(hit, ht, hn);
      }
    }
  }
  // Nothing met stays at infinity, which an unbounded cast would take for a hit.
  if (std::isinf(best) || !(best <= maxT)) return false;
  t = best;
  n = bestN;
  return true;
}

Vector3 BoxCollider::ClosestPoint(const Vector3& p) const {
  return PhysicsShapes::ClosestOnBox(p, WorldCenter(), WorldRotation(), WorldHalfExtents());
}

bool BoxCollider::ExitDirection(const Vector3& inside, Vector3& normal, float& depth) const {
  Vector3 c = WorldCenter(), h = WorldHalfExtents();
  Quaternion rot = WorldRotation();
  Vector3 l = Quaternion::Inverse(rot) * (inside - c);
  // The face with the smallest gap is the shortest way out. For h = (1, 2, 3) and l = (0.9, 0, -1)
  // the gaps are 0.1, 2 and 2, so the normal is local +x and the depth 0.1.
  float gaps[3] = {h.x - std::fabs(l.x), h.y - std::fabs(l.y), h.z - std::fabs(l.z)};
  float coords[3] = {l.x, l.y, l.z};
  int axis = 0;
  for (int i = 1; i < 3; ++i)
    if (gaps[i] < gaps[axis]) axis = i;
  Vector3 local;
  (axis == 0 ? local.x : (axis == 1 ? local.y : local.z)) = coords[axis] < 0.0f ? -1.0f : 1.0f;
  normal = rot * local;
  depth = std::fmax(0.0f, gaps[axis]);
  return true;
}

Bounds BoxCollider::bounds() const {
  Vector3 c = WorldCenter(), h = WorldHalfExtents();
  Quaternion rot = WorldRotation();
  Bounds b(c, Vector3());
  // The low three bits of i choose the signs, so 5 is (+x, -y, +z).
  for (int i = 0; i < 8; ++i)
    b.Encapsulate(c + rot * Vector3((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z));
  return b;
}

}  // namespace engine
