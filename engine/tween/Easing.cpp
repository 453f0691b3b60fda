/*
 * Maps a pass's progress to an eased value with one closed formula per curve. Nothing is stored
 * between calls, so a tween can be evaluated at any progress, forwards or backwards. In-out curves
 * split at t = 0.5 and join there at 0.5. The bounce curves share one helper, and the exponential
 * and elastic ones pin their ends because the formulas alone would narrowly miss 0 or 1.
 */
#include "engine/tween/Easing.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kBack = 1.70158f;

// Four parabolas, each touching 1 where it meets the next. Since n = d * d, the first reaches 1 at
// t = 1/2.75, about 0.364; the others dip to 0.75, 0.9375 and 0.984375.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

float Pow(float a, float b) { return std::pow(a, b); }

}  // namespace

float Easing::Evaluate(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return t * (2.0f - t);
    case Ease::InOutQuad:
      return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic: {
      const float u = t - 1.0f;
      return u * u * u + 1.0f;
    }
    case Ease::InOutCubic: {
      if (t < 0.5f) return 4.0f * t * t * t;
      const float u = 2.0f * t - 2.0f;
      return 0.5f * u * u * u + 1.0f;
    }
    case Ease::InQuart:
      return t * t * t * t;
    case Ease::OutQuart: {
      const float u = t - 1.0f;
      return 1.0f - u * u * u * u;
    }
    case Ease::InOutQuart: {
      if (t < 0.5f) return 8.0f * t * t * t * t;
      const float u = t - 1.0f;
      return 1.0f - 8.0f * u * u * u * u;
    }
    case Ease::InQuint:
      return t * t * t * t * t;
    case Ease::OutQuint: {
      const float u = t - 1.0f;
      return 1.0f + u * u * u * u * u;
    }
    case Ease::InOutQuint: {
      if (t < 0.5f) return 16.0f * t * t * t * t * t;
      const float u = t - 1.0f;
      return 1.0f + 16.0f * u * u * u * u * u;
    }
    case Ease::InSine:
      return 1.0f - std::cos(t * kPi * 0.5f);
    case Ease::OutSine:
      return std::sin(t * kPi * 0.5f);
    case Ease::InOutSine:
      return -(std::cos(kPi * t) - 1.0f) * 0.5f;
    case Ease::InExpo:
      // At t = 0 the power is 2^-10, about 0.001, so the start is pinned to an exact 0.
      return t <= 0.0f ? 0.0f : Pow(2.0f, 10.0f * (t - 1.0f));
    case Ease::OutExpo:
      return t >= 1.0f ? 1.0f : 1.0f - Pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
      if (t <= 0.0f) return 0.0f;
      if (t >= 1.0f) return 1.0f;
      return t < 0.5f ? 0.5f * Pow(2.0f, 20.0f * t - 10.0f) : 1.0f - 0.5f * Pow(2.0f, -20.0f * t + 10.0f);
    case Ease::InCirc:
      // For t beyond 1, 1 - t * t turns negative and the root would be NaN; fmax holds it at 0.
      return 1.0f - std::sqrt(std::fmax(0.0f, 1.0f - t * t));
    case Ease::OutCirc: {
      const float u = t - 1.0f;
      return std::sqrt(std::fmax(0.0f, 1.0f - u * u));
    }
    case Ease::InOutCirc: {
      if (t < 0.5f) return 0.5f * (1.0f - std::sqrt(std::fmax(0.0f, 1.0f - 4.0f * t * t)));
      const float u = -2.0f * t + 2.0f;
      return 0.5f * (std::sqrt(std::fmax(0.0f, 1.0f - u * u)) + 1.0f);
    }
    case Ease::InBounce:
      return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? 0.5f * (1.0f - OutBounce(1.0f - 2.0f * t)) : 0.5f * (1.0f + OutBounce(2.0f * t - 1.0f));
    case Ease::InBack:
      return (kBack + 1.0f) * t * t * t - kBack * t * t;
    case Ease::OutBack: {
      const float u = t - 1.0f;
      return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
    }
    case Ease::InOutBack: {
      constexpr float c = kBack * 1.525f;
      if (t < 0.5f) return 0.5f * (4.0f * t * t * ((c + 1.0f) * 2.0f * t - c));
      const float u = 2.0f * t - 2.0f;
      return 0.5f * (u * u * ((c + 1.0f) * u + c) + 2.0f);
    }
    case Ease::InElastic:
      if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
      return -Pow(2.0f, 10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * (2.0f * kPi / 3.0f));
    case Ease::OutElastic:
      if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
      return Pow(2.0f, -10.0f * t) * std::sin((10.0f * t - 0.75f) * (2.0f * kPi / 3.0f)) + 1.0f;
    case Ease::InOutElastic: {
      if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
      constexpr float c = 2.0f * kPi / 4.5f;
      // At t = 0.5 the sine's argument is -1.125 * c, or -pi/2, so s = -1 and both branches give
      // 0.5.
      const float s = std::sin((20.0f * t - 11.125f) * c);
      return t < 0.5f ? -0.5f * Pow(2.0f, 20.0f * t - 10.0f) * s : 0.5f * Pow(2.0f, -20.0f * t + 10.0f) * s + 1.0f;
    }
    case Ease::Spring: {
      const float u = 1.0f - t;
      // Crosses 1 first at t = 1/7 and reaches about 1.51 at t = 2/7; u * u fades the swing until
      // it ends on 1.
      return 1.0f - u * u * std::cos(t * kPi * 3.5f);
    }
    case Ease::Shake:
      return std::sin(8.0f * kPi * t) * (1.0f - t);
    case Ease::Punch:
      // The factor 1.2 offsets the 5/6 left by the decay at t = 1/6, giving 1 there; at t = 0.5
      // the value is -0.6.
      return std::sin(3.0f * kPi * t) * (1.0f - t) * 1.2f;
  }
  // Reached only by a value that is no listed enumerator, which then eases linearly.
  return t;
}

}  // namespace engine
