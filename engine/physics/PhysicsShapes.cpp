#include "engine/physics/PhysicsShapes.h"

#include <cmath>
#include <limits>

namespace engine {

namespace {
float Axis(const Vector3& v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }
void SetAxis(Vector3& v, int i, float value) { (i == 0 ? v.x : (i == 1 ? v.y : v.z)) = value; }
}  // namespace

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
    if (std::fabs(di) < 1e-12f) {
      if (oi < -hi || oi > hi) return false;
      continue;
    }
    float t1 = (-hi - oi) / di, t2 = (hi - oi) / di;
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
  for (const Vector3& cap : {a, b}) {
    float ct;
    Vector3 cn;
    if (RaySphere(o, d, cap, r, maxT, ct, cn) && ct < best) {
      best = ct;
      bestN = cn;
    }
  }
  if (!(best <= maxT)) return false;
  t = best;
  n = bestN;
  return true;
}

Vector3 PhysicsShapes::ClosestOnBox(const Vector3& p, const Vector3& c, const Quaternion& rot, const Vector3& half) {
  Vector3 l = Quaternion::Inverse(rot) * (p - c);
  Vector3 clamped(std::fmax(-half.x, std::fmin(half.x, l.x)), std::fmax(-half.y, std::fmin(half.y, l.y)),
                  std::fmax(-half.z, std::fmin(half.z, l.z)));
  return c + rot * clamped;
}

}  // namespace engine
