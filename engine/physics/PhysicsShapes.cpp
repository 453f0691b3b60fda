/*
 * Geometry behind the physics queries: where a ray or a swept sphere first enters a sphere, box,
 * capsule or triangle, and which points of two shapes lie closest. The functions keep no state,
 * and the casts write t and n only when they return true. Harder tests are built from simpler
 * ones: a capsule is a cylinder side plus two spheres, and a sphere swept at a triangle becomes a
 * ray against a shifted face and three edge capsules. Directions must be unit length, since t is
 * compared with maxT as a distance.
 */
#include "engine/physics/PhysicsShapes.h"

#include <cmath>
#include <limits>

namespace engine {

namespace {
float Axis(const Vector3& v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }
void SetAxis(Vector3& v, int i, float value) { (i == 0 ? v.x : (i == 1 ? v.y : v.z)) = value; }
}  // namespace

// Solves t*t + 2*b*t + cc = 0, which has this short form only for a unit d, and takes the smaller
// root as the entry. With o at the origin, d = (0, 0, 1), c = (0, 0, 10) and r = 1: cc = 99, b =
// -10, disc = 1, so t = 9 and n = (0, 0, -1).
bool PhysicsShapes::RaySphere(const Vector3& o, const Vector3& d, const Vector3& c, float r, float maxT, float& t,
                              Vector3& n) {
  Vector3 m = o - c;
  float cc = Vector3::Dot(m, m) - r * r;
  if (cc <= 0.0f) return false;  // starts inside
  float b = Vector3::Dot(m, d);
  if (b > 0.0f) return false;  // pointing away
  float disc = b * b - cc;
  if (disc < 0.0f) return false;
  float hit = -b - std::sqrt(disc);
  if (hit < 0.0f || hit > maxT) return false;
  t = hit;
  n = (o + d * hit - c) / r;
  return true;
}

// Works in the box's own frame, where the box is three pairs of axis-aligned planes. The ray is in
// the box between its latest entry (tmin) and its earliest exit (tmax); if these cross, it misses.
// Rotation keeps lengths, so t needs no conversion back.
bool PhysicsShapes::RayBox(const Vector3& o, const Vector3& d, const Vector3& c, const Quaternion& rot,
                           const Vector3& half, float maxT, float& t, Vector3& n) {
  Quaternion inv = Quaternion::Inverse(rot);
  Vector3 lo = inv * (o - c);
  Vector3 ld = inv * d;
  float tmin = -std::numeric_limits<float>::infinity(), tmax = std::numeric_limits<float>::infinity();
  int enterAxis = -1;
  float enterSign = 0.0f;
  bool inside = true;
  for (int i = 0; i < 3; ++i) {
    float oi = Axis(lo, i), di = Axis(ld, i), hi = Axis(half, i);
    if (oi < -hi || oi > hi) inside = false;
    // Parallel to this pair of planes, where dividing by di would be meaningless: the ray either
    // runs between them, and the axis sets no limit, or can never enter.
    if (std::fabs(di) < 1e-12f) {
      if (oi < -hi || oi > hi) return false;
      continue;
    }
    float t1 = (-hi - oi) / di, t2 = (hi - oi) / di;
    // Moving up the axis, the ray enters by the low face, whose outward normal is -1. When the two
    // distances swap, it moves down the axis and enters by the high face, normal +1.
    float sign = -1.0f;
    if (t1 > t2) {
      std::swap(t1, t2);
      sign = 1.0f;
    }
    if (t1 > tmin) {
      tmin = t1;
      enterAxis = i;
      enterSign = sign;
    }
    if (t2 < tmax) tmax = t2;
    if (tmin > tmax) return false;
  }
  if (inside || enterAxis < 0 || tmin < 0.0f || tmin > maxT) return false;
  t = tmin;
  Vector3 ln;
  SetAxis(ln, enterAxis, enterSign);
  n = rot * ln;
  return true;
}

// Projects p onto the line and clamps to the ends. Equal ends return a, which avoids a division by
// zero.
Vector3 PhysicsShapes::ClosestOnSegment(const Vector3& p, const Vector3& a, const Vector3& b) {
  Vector3 ab = b - a;
  float len2 = Vector3::Dot(ab, ab);
  if (len2 <= 0.0f) return a;
  float s = Vector3::Dot(p - a, ab) / len2;
  s = s < 0.0f ? 0.0f : (s > 1.0f ? 1.0f : s);
  return a + ab * s;
}

bool PhysicsShapes::RayCapsule(const Vector3& o, const Vector3& d, const Vector3& a, const Vector3& b, float r,
                               float maxT, float& t, Vector3& n) {
  if ((o - ClosestOnSegment(o, a, b)).SqrMagnitude() <= r * r) return false;  // starts inside
  float best = std::numeric_limits<float>::infinity();
  Vector3 bestN;
  // The side: points at distance r from the infinite axis, between the caps.
  Vector3 axis = b - a;
  float axisLen = axis.Magnitude();
  if (axisLen > 0.0f) {
    Vector3 u = axis / axisLen;
    Vector3 m = o - a;
    // Removing the parts along the axis leaves a circle test in the plane across it. dp is shorter
    // than 1 for a slanted ray, so A must stay in the formula. For r = 0.5, mp = (-5, 0, 0) and dp
    // = (1, 0, 0): A = 1, B = -10, C = 24.75, disc = 1, hit = 4.5.
    Vector3 dp = d - u * Vector3::Dot(d, u);
    Vector3 mp = m - u * Vector3::Dot(m, u);
    float A = Vector3::Dot(dp, dp), B = 2.0f * Vector3::Dot(mp, dp), C = Vector3::Dot(mp, mp) - r * r;
    if (A > 1e-12f) {
      float disc = B * B - 4 * A * C;
      if (disc >= 0.0f) {
        float hit = (-B - std::sqrt(disc)) / (2 * A);
        if (hit >= 0.0f && hit <= maxT) {
          Vector3 p = o + d * hit;
          float s = Vector3::Dot(p - a, u);
          if (s >= 0.0f && s <= axisLen) {
            best = hit;
            bestN = (p - (a + u * s)) / r;
          }
        }
      }
    }
  }
  // Whole spheres are tested, not halves. A sphere point buried in the cylinder cannot win,
  // because the ray must have entered the capsule earlier and the smaller distance is kept.
  for (const Vector3& cap : {a, b}) {
    float ct;
    Vector3 cn;
    if (RaySphere(o, d, cap, r, maxT, ct, cn) && ct < best) {
      best = ct;
      bestN = cn;
    }
  }
  // Nothing met stays at infinity, which an unbounded cast would take for a hit.
  if (std::isinf(best) || !(best <= maxT)) return false;
  t = best;
  n = bestN;
  return true;
}

// Clamps in the box's frame, so a point inside comes back as itself, up to rounding.
Vector3 PhysicsShapes::ClosestOnBox(const Vector3& p, const Vector3& c, const Quaternion& rot, const Vector3& half) {
  Vector3 l = Quaternion::Inverse(rot) * (p - c);
  Vector3 clamped(std::fmax(-half.x, std::fmin(half.x, l.x)), std::fmax(-half.y, std::fmin(half.y, l.y)),
                  std::fmax(-half.z, std::fmin(half.z, l.z)));
  return c + rot * clamped;
}


Vector3 PhysicsShapes::TriangleNormal(const Vector3& a, const Vector3& b, const Vector3& c) {
  return Vector3::Cross(b - a, c - a).Normalized();
}

// Writes the crossing as a + e1 * u + e2 * v; it lies in the triangle when u and v are not
// negative and add up to at most 1.
bool PhysicsShapes::RayTriangle(const Vector3& o, const Vector3& d, const Vector3& a, const Vector3& b,
                                const Vector3& c, float maxT, float& t, Vector3& n) {
  Vector3 e1 = b - a, e2 = c - a;
  Vector3 face = Vector3::Cross(e1, e2);
  if (Vector3::Dot(face, d) >= 0.0f) return false;  // back face or parallel
  Vector3 pv = Vector3::Cross(d, e2);
  float det = Vector3::Dot(e1, pv);
  if (std::fabs(det) < 1e-12f) return false;
  float inv = 1.0f / det;
  Vector3 tv = o - a;
  float u = Vector3::Dot(tv, pv) * inv;
  if (u < 0.0f || u > 1.0f) return false;
  Vector3 qv = Vector3::Cross(tv, e1);
  float v = Vector3::Dot(d, qv) * inv;
  if (v < 0.0f || u + v > 1.0f) return false;
  float hit = Vector3::Dot(e2, qv) * inv;
  if (hit < 0.0f || hit > maxT) return false;
  t = hit;
  n = face.Normalized();
  return true;
}

bool PhysicsShapes::SphereCastTriangle(const Vector3& o, const Vector3& d, float r, const Vector3& a,
                                       const Vector3& b, const Vector3& c, float maxT, float& t, Vector3& n) {
  Vector3 face = TriangleNormal(a, b, c);
  if (face.SqrMagnitude() == 0.0f || Vector3::Dot(face, d) >= 0.0f) return false;
  if ((ClosestOnTriangle(o, a, b, c) - o).SqrMagnitude() <= r * r) return false;  // starts overlapping
  // The swept sphere meets the triangle moved out by r, or a capsule of
  // radius r around one of its edges (whose caps cover the corners).
  float best = std::numeric_limits<float>::infinity();
  Vector3 bestN;
  Vector3 off = face * r;
  float ht = 0.0f;
  Vector3 hn;
  // ht is how far the sphere's centre travels, not the touching point: the centre stops on the
  // plane r in front of the face.
  if (RayTriangle(o, d, a + off, b + off, c + off, maxT, ht, hn)) {
    best = ht;
    bestN = hn;
  }
  const Vector3* corners[3] = {&a, &b, &c};
  for (int i = 0; i < 3; ++i) {
    if (RayCapsule(o, d, *corners[i], *corners[(i + 1) % 3], r, maxT, ht, hn) && ht < best) {
      best = ht;
      bestN = hn;
    }
  }
  // Nothing met stays at infinity, which an unbounded cast would take for a hit.
  if (std::isinf(best) || !(best <= maxT)) return false;
  t = best;
  n = bestN;
  return true;
}

// Sorts p into the region of a corner, an edge or the interior by dot products. For a = (0, 0, 0),
// b = (2, 0, 0), c = (0, 2, 0) and p = (2, 2, 0), va = -16 while d4 - d3 and d5 - d6 are both 4,
// giving the middle of edge b-c, (1, 1, 0).
Vector3 PhysicsShapes::ClosestOnTriangle(const Vector3& p, const Vector3& a, const Vector3& b, const Vector3& c) {
  Vector3 ab = b - a, ac = c - a, ap = p - a;
  float d1 = Vector3::Dot(ab, ap), d2 = Vector3::Dot(ac, ap);
  if (d1 <= 0.0f && d2 <= 0.0f) return a;
  Vector3 bp = p - b;
  float d3 = Vector3::Dot(ab, bp), d4 = Vector3::Dot(ac, bp);
  if (d3 >= 0.0f && d4 <= d3) return b;
  float vc = d1 * d4 - d3 * d2;
  if (vc <= 0.0f && d1 >= 0.0f && d3 <= 0.0f) return a + ab * (d1 / (d1 - d3));
  Vector3 cp = p - c;
  float d5 = Vector3::Dot(ab, cp), d6 = Vector3::Dot(ac, cp);
  if (d6 >= 0.0f && d5 <= d6) return c;
  float vb = d5 * d2 - d1 * d6;
  if (vb <= 0.0f && d2 >= 0.0f && d6 <= 0.0f) return a + ac * (d2 / (d2 - d6));
  float va = d3 * d6 - d5 * d4;
  if (va <= 0.0f && (d4 - d3) >= 0.0f && (d5 - d6) >= 0.0f) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
  float denom = 1.0f / (va + vb + vc);
  return a + ab * (vb * denom) + ac * (vc * denom);
}

float PhysicsShapes::ClosestSegmentSegment(const Vector3& p1, const Vector3& q1, const Vector3& p2,
                                           const Vector3& q2, Vector3& c1, Vector3& c2) {
  Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
  float a = Vector3::Dot(d1, d1), e = Vector3::Dot(d2, d2), f = Vector3::Dot(d2, r);
  float s = 0.0f, t = 0.0f;
  auto clamp01 = [](float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); };
  constexpr float eps = 1e-12f;
  if (a <= eps && e <= eps) {
    c1 = p1;
    c2 = p2;
    return (c1 - c2).SqrMagnitude();
  }
  if (a <= eps) {
    t = clamp01(f / e);
  } else {
    float c = Vector3::Dot(d1, r);
    if (e <= eps) {
      s = clamp01(-c / a);
    } else {
      float b = Vector3::Dot(d1, d2);
      float denom = a * e - b * b;
      // Parallel segments have no single closest pair, so s starts at 0 and t follows from it.
      s = denom > eps ? clamp01((b * f - c * e) / denom) : 0.0f;
      t = (b * s + f) / e;
      if (t < 0.0f) {
        t = 0.0f;
        // Clamping t moved the second point, so s is solved again for that end; keeping the old s
        // could give a pair that is not the closest.
        s = clamp01(-c / a);
      } else if (t > 1.0f) {
        t = 1.0f;
        s = clamp01((b - c) / a);
      }
    }
  }
  c1 = p1 + d1 * s;
  c2 = p2 + d2 * t;
  return (c1 - c2).SqrMagnitude();
}

float PhysicsShapes::ClosestSegmentTriangle(const Vector3& p, const Vector3& q, const Vector3& a, const Vector3& b,
                                            const Vector3& c, Vector3& onSegment, Vector3& onTriangle) {
  // Crossing the triangle: distance 0 at the crossing point.
  Vector3 dir = q - p;
  float len = dir.Magnitude();
  if (len > 0.0f) {
    Vector3 u = dir / len;
    Vector3 face = Vector3::Cross(b - a, c - a);
    float t = 0.0f;
    Vector3 n;
    // Either side: cast from both ends towards each other.
    if (Vector3::Dot(face, u) < 0.0f ? RayTriangle(p, u, a, b, c, len, t, n) : RayTriangle(q, -u, a, b, c, len, t, n)) {
      // RayTriangle ignores back faces, so the cast starts at the end in front: p when the segment
      // runs against the face normal, otherwise q with the direction reversed. t counts from that
      // end.
      onSegment = onTriangle = Vector3::Dot(face, u) < 0.0f ? p + u * t : q - u * t;
      return 0.0f;
    }
  }
  float best = std::numeric_limits<float>::infinity();
  auto consider = [&](const Vector3& s, const Vector3& tri) {
    float d2 = (s - tri).SqrMagnitude();
    if (d2 < best) {
      best = d2;
      onSegment = s;
      onTriangle = tri;
    }
  };
  // Without a crossing, a closest pair can be found at a segment end or on a triangle edge, so two
  // ends and three edges are enough.
  consider(p, ClosestOnTriangle(p, a, b, c));
  consider(q, ClosestOnTriangle(q, a, b, c));
  const Vector3* corners[3] = {&a, &b, &c};
  for (int i = 0; i < 3; ++i) {
    Vector3 s, e;
    ClosestSegmentSegment(p, q, *corners[i], *corners[(i + 1) % 3], s, e);
    consider(s, e);
  }
  return best;
}


// The normal points from capsule p-q towards a-b, and separation is negative when they overlap:
// radii of 0.5 with axes 0.9 apart give -0.1. Axes that meet have no direction between them, so up
// is used.
void PhysicsShapes::CapsuleContact(const Vector3& a, const Vector3& b, float r, const Vector3& p, const Vector3& q,
                                   float R, float margin, std::vector<ShapeContact>& out) {
  Vector3 onAxis, onShapeAxis;
  float d = std::sqrt(ClosestSegmentSegment(a, b, p, q, onAxis, onShapeAxis));
  if (d - r - R > margin) return;
  ShapeContact c;
  c.normal = d > 1e-6f ? (onAxis - onShapeAxis) / d : Vector3::Up();
  c.point = onShapeAxis + c.normal * R;
  c.axisPoint = onAxis;
  c.separation = d - r - R;
  out.push_back(c);
}

Bounds PhysicsShapes::CapsuleBounds(const Vector3& p, const Vector3& q, float R) {
  // Starting from the midpoint, which lies within the result, keeps the box from taking in an
  // unrelated point.
  Bounds box((p + q) * 0.5f, Vector3());
  box.Encapsulate(Vector3::Min(p, q) - Vector3(R, R, R));
  box.Encapsulate(Vector3::Max(p, q) + Vector3(R, R, R));
  return box;
}

Vector3 PhysicsShapes::ClosestOnCapsule(const Vector3& point, const Vector3& p, const Vector3& q, float R) {
  Vector3 axis = ClosestOnSegment(point, p, q);
  Vector3 off = point - axis;
  float len = off.Magnitude();
  return len <= R ? point : axis + off * (R / len);
}

}  // namespace engine
