// MirelUtil: angles, curve points, damping and seeded random.
#include <cmath>
#include <cstdint>
#include <random>

#include "util/MirelUtil.h"

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kRad2Deg = 57.29578f;

// Unsigned angle in degrees, 0 to 180. A vector of zero length gives 0, so callers need no check
// of their own.
float UnsignedAngle(const Vector3& a, const Vector3& b) {
  double denom = std::sqrt(static_cast<double>(a.SqrMagnitude()) * static_cast<double>(b.SqrMagnitude()));
  if (denom < 1e-15) return 0.0f;
  double c = static_cast<double>(Vector3::Dot(a, b)) / denom;
  // Rounding can push the ratio slightly past 1, where acos would return NaN.
  if (c < -1.0) c = -1.0;
  if (c > 1.0) c = 1.0;
  return static_cast<float>(std::acos(c)) * kRad2Deg;
}

Vector3 NormalizedOrZero(const Vector3& v) {
  float len = v.Magnitude();
  return len > 1e-5f ? v / len : Vector3::Zero();
}

}  // namespace

// Keeps the sign of the input: -370 gives -10.
float MirelUtil::LimitAngle360(float angle) { return std::fmod(angle, 360.0f); }

// Folds only the upper side: 190 becomes -170, while -270 stays as it is.
float MirelUtil::WrapAngle(float angle) {
  float r = std::fmod(angle, 360.0f);
  return r > 180.0f ? r - 360.0f : r;
}

float MirelUtil::NormalizeAngle(float angle) {
  // A value that is not finite would never come into range.
  if (!std::isfinite(angle)) return angle;
  // Brings the value within one turn first, so the loops below run at most once even for huge
  // angles.
  angle = std::fmod(angle, 360.0f);
  while (angle < -180.0f) angle += 360.0f;
  while (angle > 180.0f) angle -= 360.0f;
  return angle;
}

// Compares the shorter way round: 170 and -170 differ by 340, so 20 counts. A difference equal to
// angleScale also returns true.
bool MirelUtil::IsAngleDifferenceGreaterThan(float angle1, float angle2, float angleScale) {
  float d = std::fabs(NormalizeAngle(angle1) - NormalizeAngle(angle2));
  return std::fmin(d, 360.0f - d) >= angleScale;
}

int MirelUtil::ModifyRotate90(int degree) {
  // Halfway values go to the even multiple of 90 (the default rounding mode).
  return static_cast<int>(std::nearbyint(degree / 90.0)) * 90;
}

float MirelUtil::AngleDir(const Vector3& fwd, const Vector3& targetDir, const Vector3& up) {
  float s = Vector3::Dot(Vector3::Cross(fwd, targetDir), up);
  return s > 0.0f ? 1.0f : (s < 0.0f ? -1.0f : 0.0f);
}

// Exactly opposite vectors have no side, so they give +180.
float MirelUtil::ContAngle180(const Vector3& fwd, const Vector3& targetDir) {
  float a = UnsignedAngle(fwd, targetDir);
  return AngleDir(fwd, targetDir, Vector3::Up()) == -1.0f ? -a : a;
}

float MirelUtil::ContAngle360(const Vector3& fwd, const Vector3& targetDir) {
  float a = UnsignedAngle(fwd, targetDir);
  if (AngleDir(fwd, targetDir, Vector3::Up()) == -1.0f) {
    a = 360.0f - a;
    // A direction a hair to the negative side would read as almost 360; this folds it back to
    // about 0.
    if (a > 359.9999f) a -= 360.0f;
  }
  return a;
}

// Applied from right to left: the inverse undoes the turn to `from`, then the turn to `target`
// follows.
Quaternion MirelUtil::ContAngleTwoVector(const Vector3& from, const Vector3& target) {
  return Quaternion::LookRotation(target) * Quaternion::Inverse(Quaternion::LookRotation(from));
}

float MirelUtil::GetDgreeFromPosition(const Vector3& hitPos, const Vector3& originPos) {
  Vector3 d = NormalizedOrZero(hitPos - originPos);
  auto acosDeg = [](float v) { return std::acos(std::fmax(-1.0f, std::fmin(1.0f, v))) * kRad2Deg; };
  // An x of exactly 0 takes the second branch, so straight along +z gives 360 and coinciding
  // points give 270.
  if (d.x > 0.0f) return acosDeg(d.z);
  return 180.0f + acosDeg(-d.z);
}

Vector3 MirelUtil::GetCurvePos(const Vector3& start, const Vector3& end, CurveDir type, float ratio, float max_height) {
  Vector3 delta = end - start;
  float D = delta.Magnitude();
  Vector3 u = D <= 1e-5f ? Vector3::Zero() : delta / D;
  Vector3 p = start + delta * ratio;
  switch (type) {
    case CurveDir::Up:
      // The lift does not depend on ratio, so it is already there at the start.
      return p + Vector3::Up() * std::fmin(max_height, D);
    case CurveDir::Right:
    case CurveDir::Left:
    case CurveDir::Up_Right:
    case CurveDir::Up_Left: {
      float y = (type == CurveDir::Right || type == CurveDir::Up_Right) ? 90.0f : -90.0f;
      float z = (type == CurveDir::Up_Right || type == CurveDir::Up_Left) ? 45.0f : 0.0f;
      Vector3 turned = Quaternion::Euler(0.0f, y, z) * u;
      // Capped by the distance covered so far, so the path leaves start without a jump. With
      // max_height 3 and 5 units covered, the offset is 3; with 2 covered, it is 2.
      return p + turned * std::fmin(max_height, (p - start).Magnitude());
    }
  }
  return p;
}

// The three weights add up to 1. mu is not clamped, so values outside 0 to 1 run past the end
// points.
Vector3 MirelUtil::CalculateBezier(const Vector3& p1, const Vector3& p2, const Vector3& p3, float mu) {
  float u = 1.0f - mu;
  return p1 * (u * u) + 2.0f * p2 * u * mu + p3 * (mu * mu);
}

Vector2 MirelUtil::CalculateBezier(Vector2 p1, Vector2 p2, Vector2 p3, float mu) {
  float u = 1.0f - mu;
  return p1 * (u * u) + p2 * (2.0f * u * mu) + p3 * (mu * mu);
}

float MirelUtil::CalculateBezier(float p1, float p2, float p3, float mu) {
  float u = 1.0f - mu;
  return p1 * (u * u) + 2.0f * p2 * u * mu + p3 * (mu * mu);
}

int MirelUtil::RandomRangeSeed(int seed, int min, int max) {
  // A generator of its own, seeded with `seed`: the same number on every
  // device (the algorithm and the mapping below are fixed), and the shared
  // random sequence is left alone.
  if (max < min) return min;
  std::mt19937 gen(static_cast<std::uint32_t>(seed));
  // Both ends are included. 64 bits are needed because the full int range holds 2^32 values.
  std::uint64_t range = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min) + 1;
  // Rejection keeps the draw uniform.
  std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % range);
  std::uint64_t v;
  // For 0 to 999 the limit is 4294967000, so the top 296 draws are repeated; without that, low
  // results would come up slightly more often.
  do {
    v = gen();
  } while (v >= limit);
  return static_cast<int>(min + static_cast<std::int64_t>(v % range));
}

// Solves exp(-k * time) = residual for k, so time and residual must both be above zero. One second
// down to 0.01 gives about 4.605.
float MirelUtil::Damper::DecayConstant(float time, float residual) { return std::log(1.0f / residual) / time; }

float MirelUtil::Damper::Decay(float initial, float decayConstant, float deltaTime) {
  return initial / std::exp(decayConstant * deltaTime);
}

// Returns the share to move in this step, not what remains. The factor is ln(100), so after a full
// dampTime 99% is covered: 5 gives 4.95.
float MirelUtil::Damper::Damp(float initial, float dampTime, float deltaTime) {
  // Tested before deltaTime, so a dampTime of 0 yields the whole value even in a step of no
  // length.
  if (dampTime < Epsilon || std::fabs(initial) < Epsilon) return initial;
  if (deltaTime < Epsilon) return 0.0f;
  return initial - initial / std::exp(4.6051702f / dampTime * deltaTime);
}

Vector3 MirelUtil::Damper::Damp(const Vector3& initial, const Vector3& dampTime, float deltaTime) {
  return {Damp(initial.x, dampTime.x, deltaTime), Damp(initial.y, dampTime.y, deltaTime),
          Damp(initial.z, dampTime.z, deltaTime)};
}

Vector3 MirelUtil::Damper::Damp(const Vector3& initial, float dampTime, float deltaTime) {
  return {Damp(initial.x, dampTime, deltaTime), Damp(initial.y, dampTime, deltaTime), Damp(initial.z, dampTime, deltaTime)};
}
