// The geometry tests and grid rotation of MirelHelper.
#include <algorithm>
#include <cmath>

#include "core/MirelHelper.h"

using engine::Vector3;

namespace {

// Lets the box tests loop over x, y and z by index; an index other than 0 or 1 reads z.
float Axis(const Vector3& v, int i) { return i == 0 ? v.x : i == 1 ? v.y : v.z; }

// Half the box's extent projected on L: the sum over its three axes. Two
// half-diagonals alone under-measure a box turned against L, and boxes that
// touch would be reported apart.
float ProjectedRadius(const MirelOBB& box, const Vector3& L) {
  return 0.5f * (std::fabs(Vector3::Dot(L, box.right)) * box.size.x + std::fabs(Vector3::Dot(L, box.up)) * box.size.y +
                 std::fabs(Vector3::Dot(L, box.forward)) * box.size.z);
}

// Dividing by a length near zero would blow up rounding noise, so such a vector becomes zero.
// IntersectObbToObb relies on this for parallel edges and skips the zero axes.
Vector3 NormalisedOrZero(const Vector3& v) {
  const float len = v.Magnitude();
  return len > 0.00001f ? v / len : Vector3{};
}

// Height (y) is left out, so two points straight above one another are at distance 0.
float GroundDistance(const Vector3& a, const Vector3& b) {
  const float dx = a.x - b.x, dz = a.z - b.z;
  return std::sqrt(dx * dx + dz * dz);
}

// One layer turned clockwise: output (i, j) = input (n-1-j, i) over the
// square of side n; cells outside the real grid are padding and are left
// out by position, so every stored value survives.
void RotateLayer(const std::uint64_t* layer, int cx, int cy, std::vector<std::uint64_t>& out) {
  // With cx = 3 and cy = 2 the square has side 3. For i = 0 the rows run 2, 1, 0: row 2 is
  // padding, then cells 3 and 0 are stored. The whole result is 3, 0, 4, 1, 5, 2, which is a grid
  // of cy columns and cx rows.
  const int n = std::max(cx, cy);
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      const int row = n - 1 - j, col = i;
      if (row < cy && col < cx) out.push_back(layer[row * cx + col]);
    }
  }
}

}  // namespace

// Boxes meet only when their intervals meet on all three axes, so one gap settles it. Centres 0
// and 2 with extents 1 share the value 1: that counts as a hit, unless ignoreSameValue asks for a
// real overlap.
bool MirelHelper::IntersectBoundAndBound(const engine::Bounds& b0, const engine::Bounds& b1, bool ignoreSameValue) {
  for (int i = 0; i < 3; ++i) {
    const float min0 = Axis(b0.center, i) - Axis(b0.extents, i), max0 = Axis(b0.center, i) + Axis(b0.extents, i);
    const float min1 = Axis(b1.center, i) - Axis(b1.extents, i), max1 = Axis(b1.center, i) + Axis(b1.extents, i);
    const bool apart = ignoreSameValue ? (max0 <= min1 || max1 <= min0) : (max0 < min1 || max1 < min0);
    if (apart) return false;
  }
  return true;
}

// Cuts the ray with the pair of planes of each box axis and keeps the stretch common to all three.
// tMin starts at 0, so a box behind the origin is refused and an origin inside the box gives
// distance 0. The distance counts in lengths of ray.direction, up to 100000. Both outputs are
// written only on a hit.
bool MirelHelper::IntersectRayToObb(const engine::Ray& ray, const MirelOBB& obb, float& distance, Vector3& hitpoint) {
  float tMin = 0.0f, tMax = 100000.0f;
  const Vector3 delta = obb.center - ray.origin;
  const Vector3* axes[] = {&obb.right, &obb.up, &obb.forward};
  for (int i = 0; i < 3; ++i) {
    const float e = Vector3::Dot(*axes[i], delta);
    const float f = Vector3::Dot(*axes[i], ray.direction);
    const float lo = Axis(obb.aabbMin, i), hi = Axis(obb.aabbMax, i);
    // A ray almost parallel to the planes has f near 0 and cannot be divided by it.
    if (std::fabs(f) > 0.001f) {
      float t1 = (e + lo) / f, t2 = (e + hi) / f;
      // A ray running against the axis meets the far plane first; tMin and tMax need the entry
      // before the exit.
      if (t1 > t2) std::swap(t1, t2);
      tMax = std::min(tMax, t2);
      tMin = std::max(tMin, t1);
      if (tMax < tMin) return false;
    } else if (lo - e > 0.0f || hi - e < 0.0f) {
      return false;
    }
  }
  distance = tMin;
  hitpoint = ray.origin + ray.direction * tMin;
  return true;
}

// Separating-axis test: two boxes are apart exactly when some axis shows a gap between their
// projections. For boxes the candidates are the three face directions of each and the nine cross
// products of their edges.
bool MirelHelper::IntersectObbToObb(const MirelOBB& a, const MirelOBB& b) {
  std::vector<Vector3> axes = {a.forward, a.right, a.up, b.forward, b.right, b.up};
  for (const Vector3& A : {a.forward, a.right, a.up}) {
    for (const Vector3& B : {b.forward, b.right, b.up}) axes.push_back(NormalisedOrZero(Vector3::Cross(A, B)));
  }
  const Vector3 between = a.center - b.center;
  for (const Vector3& L : axes) {
    // Parallel edges have left a zero vector here, which has no direction to separate along.
    if (L.SqrMagnitude() < 1e-10f) continue;
    // The comparison is strict, so boxes that just touch count as intersecting.
    if (std::fabs(Vector3::Dot(L, between)) > ProjectedRadius(a, L) + ProjectedRadius(b, L)) return false;
  }
  return true;
}

// Returns 1 on a hit and 0 on a miss; d must have length 1 for b * b - c to decide it. From (-5,
// 0, 0) along +x to a unit sphere at the origin, b is -5 and c is 24, which leaves 1: a hit. From
// (5, 0, 0) b is 5, so the ray starts outside and points away.
int MirelHelper::IntersectRaySphere(const Vector3& p, const Vector3& d, const Vector3& cc, float rr) {
  const Vector3 m = p - cc;
  const float b = Vector3::Dot(m, d);
  const float c = Vector3::Dot(m, m) - rr * rr;
  if (c > 0.0f && b > 0.0f) return 0;
  return b * b - c < 0.0f ? 0 : 1;
}

bool MirelHelper::OverlabSphereSphere2D(const Vector3& pos1, float radius1, const Vector3& pos2, float radius2) {
  return radius1 + radius2 >= GroundDistance(pos1, pos2);
}

// Grades how deep two ground circles overlap, from 0 to 1, where radius1 * (1 - minRate) is the
// depth that counts as full. Radii 1 and 1 at distance 1.75 overlap by 0.25; with minRate 0.5 the
// full depth is 0.5, so the rate is 0.5.
float MirelHelper::GetDistanceRate(const Vector3& pos1, float radius1, const Vector3& pos2, float radius2,
                                   float minRate) {
  const float depth = radius1 + radius2 - GroundDistance(pos1, pos2);
  const float unit = radius1 - radius1 * minRate;
  // Tested before unit, so that circles without overlap give 0 even when there is no length to
  // grade by.
  if (depth <= 0.0f) return 0.0f;
  if (unit <= 0.0f) return 1.0f;  // no length to grade by: any overlap is full
  return std::min(depth / unit, 1.0f);
}

// Rounding the turns up leaves a value of zero or below, which is then lifted by one turn: 370
// gives n = 2, then -350, then 10. An exact multiple such as 360 stays at 0.
float MirelHelper::Clamp0360(float eulerAngles) {
  const int n = static_cast<int>(std::ceil(eulerAngles / 360.0f));
  const float a = eulerAngles - 360.0f * static_cast<float>(n);
  return a < 0.0f ? a + 360.0f : a;
}

// Turns a row-by-row grid a quarter clockwise. The result is empty when a side is not positive or
// states is too short; surplus values at the end are ignored.
std::vector<std::uint64_t> MirelHelper::RotateArray(const std::vector<std::uint64_t>& states, int cx, int cy) {
  std::vector<std::uint64_t> out;
  if (cx <= 0 || cy <= 0 || states.size() < static_cast<std::size_t>(cx) * cy) return out;
  out.reserve(static_cast<std::size_t>(cx) * cy);
  RotateLayer(states.data(), cx, cy, out);
  return out;
}

// The layers lie one after another in states. Each is turned by itself and they keep their order.
std::vector<std::uint64_t> MirelHelper::RotateArray3D(const std::vector<std::uint64_t>& states, int cx, int cy,
                                                      int cz) {
  std::vector<std::uint64_t> out;
  // Negative sides are raised to 0 before the multiplication; converted to size_t they would
  // become huge counts.
  const std::size_t layer = static_cast<std::size_t>(std::max(cx, 0)) * std::max(cy, 0);
  if (layer == 0 || cz <= 0 || states.size() < layer * cz) return out;
  out.reserve(layer * cz);
  for (int z = 0; z < cz; ++z) RotateLayer(states.data() + layer * z, cx, cy, out);
  return out;
}
