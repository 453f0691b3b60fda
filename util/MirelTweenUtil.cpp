/*
 * Evaluates easing curves between two values and picks one by name. The curves keep no state: they
 * take start, end and a progress v, where 0 stands for start and 1 for end, and scale a shape by
 * end - start. GetEaseTypeValue lowers the name, looks it up in a table and falls back to the
 * linear curve, the only one that clamps v; callers of the others keep v within 0 to 1 themselves.
 */
#include "util/MirelTweenUtil.h"

#include <cctype>
#include <cmath>
#include <string>
#include <unordered_map>

namespace {

constexpr float kPi = 3.14159265358979323846f;
// Sets how far the back curves swing outside the range: about a tenth of end - start, both here
// and with the larger value used by the halved in-out curve.
constexpr float kBackS = 1.70158f;
constexpr float kBackS2 = 2.5949094f;  // 1.70158 * 1.525
constexpr float kElasticP = 0.3f;
// A quarter period of shift puts the sine at -1 where the swing is strongest, which makes the in
// curve arrive at end and the out curve leave from start.
constexpr float kElasticS = 0.075f;  // p / 4

// Here t of d has elapsed, b is the first value and c the total change, not the end value.
float inCirc(float t, float b, float c, float d) { return -c * (std::sqrt(1 - (t / d) * (t / d)) - 1) + b; }
float outCirc(float t, float b, float c, float d) {
  float x = t / d - 1;
  return c * std::sqrt(1 - x * x) + b;
}

using Curve = float (*)(float, float, float);

}  // namespace

using T = MirelTweenUtil;

float T::EaseLinear(float start, float end, float value) {
  float v = value < 0 ? 0 : (value > 1 ? 1 : value);
  return (end - start) * v + start;
}
float T::EaseInSine(float s, float e, float v) {
  float c = e - s;
  return c - c * std::cos(v * (kPi / 2)) + s;
}
float T::EaseOutSine(float s, float e, float v) { return (e - s) * std::sin(v * (kPi / 2)) + s; }
float T::EaseInOutSine(float s, float e, float v) { return -(e - s) / 2 * (std::cos(kPi * v) - 1) + s; }
float T::EaseInQuad(float s, float e, float v) { return (e - s) * v * v + s; }
float T::EaseOutQuad(float s, float e, float v) { return -(e - s) * v * (v - 2) + s; }
float T::EaseInOutQuad(float s, float e, float v) {
  float c = e - s, u = v * 2;
  // The in-out curves double v: below 1 the in shape fills the first half of the range, from 1 on
  // the out shape fills the second. For v 0.25, u is 0.5 and gives 1/8 of the range; for v 0.75 it
  // gives 7/8.
  if (u < 1) return c / 2 * u * u + s;
  u -= 1;
  return -c / 2 * (u * (u - 2) - 1) + s;
}
float T::EaseInCubic(float s, float e, float v) { return (e - s) * v * v * v + s; }
float T::EaseOutCubic(float s, float e, float v) {
  float x = v - 1;
  return (e - s) * (x * x * x + 1) + s;
}
float T::EaseInOutCubic(float s, float e, float v) {
  float c = e - s, u = v * 2;
  if (u < 1) return c / 2 * u * u * u + s;
  // Shifted by 2, u runs from -1 to 0, so the cube is negative and fades out at the end: v 0.75
  // gives (-0.125 + 2) / 2, or 0.9375 of the range.
  u -= 2;
  return c / 2 * (u * u * u + 2) + s;
}
float T::EaseInQuart(float s, float e, float v) { return (e - s) * v * v * v * v + s; }
float T::EaseOutQuart(float s, float e, float v) {
  float x = v - 1;
  // An even power loses the sign of x, hence the minus in front, unlike the cubic and quintic: v
  // 0.5 gives 15/16 of the range.
  return -(e - s) * (x * x * x * x - 1) + s;
}
float T::EaseInOutQuart(float s, float e, float v) {
  float c = e - s, u = v * 2;
  if (u < 1) return c / 2 * u * u * u * u + s;
  u -= 2;
  return -c / 2 * (u * u * u * u - 2) + s;
}
float T::EaseInQuint(float s, float e, float v) { return (e - s) * v * v * v * v * v + s; }
float T::EaseOutQuint(float s, float e, float v) {
  float x = v - 1;
  return (e - s) * (x * x * x * x * x + 1) + s;
}
float T::EaseInOutQuint(float s, float e, float v) {
  float c = e - s, u = v * 2;
  if (u < 1) return c / 2 * u * u * u * u * u + s;
  u -= 2;
  return c / 2 * (u * u * u * u * u + 2) + s;
}
// At v 0 the power is 1/1024, not 0, so the curve starts that fraction of the range away from s;
// the out curve stops short of e by the same amount.
float T::EaseInExpo(float s, float e, float v) { return (e - s) * std::pow(2.0f, 10 * (v - 1)) + s; }
float T::EaseOutExpo(float s, float e, float v) { return (e - s) * (1 - std::pow(2.0f, -10 * v)) + s; }
float T::EaseInOutExpo(float s, float e, float v) {
  float c = e - s, u = v * 2;
  if (u < 1) return c / 2 * std::pow(2.0f, 10 * (u - 1)) + s;
  u -= 1;
  return c / 2 * (2 - std::pow(2.0f, -10 * u)) + s;
}
// Beyond v 1 the root gets a negative argument and the result is NaN.
float T::EaseInCirc(float s, float e, float v) { return -(e - s) * (std::sqrt(1 - v * v) - 1) + s; }
float T::EaseOutCirc(float s, float e, float v) {
  float x = v - 1;
  return (e - s) * std::sqrt(1 - x * x) + s;
}
float T::EaseInOutCirc(float s, float e, float v) {
  float c = e - s, u = v * 2;
  if (u < 1) return -c / 2 * (std::sqrt(1 - u * u) - 1) + s;
  u -= 2;
  return c / 2 * (std::sqrt(1 - u * u) + 1) + s;
}
// The last factor is negative until v passes 1.70158 / 2.70158, about 0.63, so the value first
// moves away from e.
float T::EaseInBack(float s, float e, float v) { return (e - s) * v * v * ((kBackS + 1) * v - kBackS) + s; }
float T::EaseOutBack(float s, float e, float v) {
  float x = v - 1;
  return (e - s) * (x * x * ((kBackS + 1) * x + kBackS) + 1) + s;
}
float T::EaseInOutBack(float s, float e, float v) {
  float c = e - s, u = v * 2;
  if (u < 1) return c / 2 * (u * u * ((kBackS2 + 1) * u - kBackS2)) + s;
  u -= 2;
  return c / 2 * (u * u * ((kBackS2 + 1) * u + kBackS2) + 2) + s;
}
float T::EaseInElastic(float s, float e, float v) {
  // The ends are returned directly, because the power is still 1/1024 at the quiet end and would
  // leave a small offset.
  if (v == 0) return s;
  if (v == 1) return e;
  float c = e - s, w = v - 1;
  return -(c * std::pow(2.0f, 10 * w) * std::sin((w - kElasticS) * (2 * kPi) / kElasticP)) + s;
}
float T::EaseOutElastic(float s, float e, float v) {
  if (v == 0) return s;
  if (v == 1) return e;
  float c = e - s;
  return c * std::pow(2.0f, -10 * v) * std::sin((v - kElasticS) * (2 * kPi) / kElasticP) + c + s;
}
float T::EaseInOutElastic(float s, float e, float v) {
  if (v == 0) return s;
  float c = e - s, u = v * 2;
  if (u == 2) return e;
  float w = u - 1;
  // At w 0 the sine is -1 and both halves give half the range, so they join without a jump.
  if (u < 1) return -0.5f * (c * std::pow(2.0f, 10 * w) * std::sin((w - kElasticS) * (2 * kPi) / kElasticP)) + s;
  return c * std::pow(2.0f, -10 * w) * std::sin((w - kElasticS) * (2 * kPi) / kElasticP) * 0.5f + c + s;
}
float T::EaseOutBounce(float s, float e, float v) {
  float c = e - s;
  // Four parabolas share the factor 7.5625, which is 2.75 squared, so the first reaches the full
  // range at v 1/2.75. The later ones dip to 0.75, 0.9375 and 0.984375 of it; v 0.5 falls in the
  // second and gives 0.765625.
  if (v < 1 / 2.75f) return c * (7.5625f * v * v) + s;
  if (v < 2 / 2.75f) {
    v -= 1.5f / 2.75f;
    return c * (7.5625f * v * v + 0.75f) + s;
  }
  if (v < 2.5f / 2.75f) {
    v -= 2.25f / 2.75f;
    return c * (7.5625f * v * v + 0.9375f) + s;
  }
  v -= 2.625f / 2.75f;
  return c * (7.5625f * v * v + 0.984375f) + s;
}
float T::EaseInBounce(float s, float e, float v) {
  float c = e - s;
  // The out curve run backwards and taken from the full change: v 0.5 gives 1 - 0.765625, or
  // 0.234375 of the range.
  return c - EaseOutBounce(0, c, 1 - v) + s;
}
float T::EaseInOutBounce(float s, float e, float v) {
  float c = e - s, u = v * 2;
  if (u < 1) return (c - EaseOutBounce(0, c, 1 - u)) * 0.5f + s;
  return EaseOutBounce(0, c, u - 1) * 0.5f + c * 0.5f + s;
}

float T::outInCirc(float t, float b, float c, float d) {
  // Each half covers c / 2, and both give b + c / 2 at t = d / 2.
  if (t < d / 2) return outCirc(t * 2, b, c / 2, d);
  return inCirc(t * 2 - d, b + c / 2, c / 2, d);
}

float T::GetEaseTypeValue(std::string_view str, float start, float end, float t) {
  // Keys must be in lower case, since the name is lowered before the lookup.
  static const std::unordered_map<std::string, Curve> curves = {
      {"easeinsine", &T::EaseInSine},       {"easeoutsine", &T::EaseOutSine},
      {"easeinoutsine", &T::EaseInOutSine}, {"easeinquad", &T::EaseInQuad},
      {"easeoutquad", &T::EaseOutQuad},     {"easeinoutquad", &T::EaseInOutQuad},
      {"easeincubic", &T::EaseInCubic},     {"easeoutcubic", &T::EaseOutCubic},
      {"easeinoutcubic", &T::EaseInOutCubic}, {"easeinquart", &T::EaseInQuart},
      {"easeoutquart", &T::EaseOutQuart},   {"easeinoutquart", &T::EaseInOutQuart},
      {"easeinquint", &T::EaseInQuint},     {"easeoutquint", &T::EaseOutQuint},
      {"easeinoutquint", &T::EaseInOutQuint}, {"easeinexpo", &T::EaseInExpo},
      {"easeoutexpo", &T::EaseOutExpo},     {"easeinoutexpo", &T::EaseInOutExpo},
      {"easeoutcirc", &T::EaseOutCirc},     {"easeinoutcirc", &T::EaseInOutCirc},
      {"easeinback", &T::EaseInBack},       {"easeoutback", &T::EaseOutBack},
      {"easeinoutback", &T::EaseInOutBack}, {"easeinelastic", &T::EaseInElastic},
      {"easeoutelastic", &T::EaseOutElastic}, {"easeinoutelastic", &T::EaseInOutElastic},
      {"easeinbounce", &T::EaseInBounce},   {"easeoutbounce", &T::EaseOutBounce},
      {"easeinoutbounce", &T::EaseInOutBounce},
  };
  std::string lower(str);
  // The cast matters: tolower is undefined for negative char values other than EOF.
  for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  auto it = curves.find(lower);
  // An unknown name with t 1.2 gives end, as the linear curve clamps; a found curve gets t
  // unchanged.
  return it == curves.end() ? EaseLinear(start, end, t) : it->second(start, end, t);
}
