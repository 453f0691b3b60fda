/*
 * Implements the scalar maths that needs the standard library: wrapping, angle steps, damping,
 * rounding, powers of two and the sRGB curves. Angle functions build on one another: Repeat feeds
 * DeltaAngle, whose signed turn lets the plain scalar versions move the short way round. Integer
 * rounding funnels through one saturating cast. Nothing is stored here; SmoothDamp's velocity
 * belongs to the caller and must be passed back on the next call.
 */
#include "engine/math/Mathf.h"

#include <climits>
#include <cmath>

namespace engine {

namespace {

// float -> int without undefined behaviour: saturates, NaN gives 0.
int SaturateToInt(float v) {
    // NaN fails both range comparisons below, so it has to be caught before the cast.
    if (std::isnan(v)) return 0;
    // INT_MAX has no exact float, so the test uses 2^31, the first value that does not fit. -2^31
    // does fit, hence the strict comparison on the next line.
    if (v >= 2147483648.0f) return INT_MAX;
    if (v < -2147483648.0f) return INT_MIN;
    return static_cast<int>(v);
}

template <typename T>
T MinOf(std::initializer_list<T> values) {
    // An empty list has no first element to read.
    if (values.size() == 0) return T{};
    T m = *values.begin();
    for (T v : values) m = v < m ? v : m;
    return m;
}

template <typename T>
T MaxOf(std::initializer_list<T> values) {
    if (values.size() == 0) return T{};
    T m = *values.begin();
    for (T v : values) m = v > m ? v : m;
    return m;
}

}  // namespace

float Mathf::Min(std::initializer_list<float> values) { return MinOf(values); }
float Mathf::Max(std::initializer_list<float> values) { return MaxOf(values); }
int Mathf::Min(std::initializer_list<int> values) { return MinOf(values); }
int Mathf::Max(std::initializer_list<int> values) { return MaxOf(values); }

float Mathf::Repeat(float t, float length) {
    // floor makes negative input wrap upwards: t = -1 with length 3 gives -1 + 3 = 2. The clamp
    // catches rounding that lands just outside the range.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
    // One full bounce is twice the length: with length 3, t = 4 stays 4 and gives 3 - |4 - 3| = 2.
    t = Repeat(t, length * 2.0f);
    return length - Abs(t - length);
}

float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // A turn from 10 to 350 first measures 340 and becomes -20, while exactly 180 stays positive.
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float Mathf::LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    // Returns the target as the caller wrote it: 350 towards 10 with a limit of 50 gives 10, not
    // 370.
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    // Keeps omega finite when the smooth time is zero or negative.
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // A cheap approximation of exp(-x).
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    // Limiting the distance limits the speed; the target is then pulled in to match, and
    // originalTarget keeps the real one for the final check.
    const float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Landing on or past the target stops there, at rest.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        velocity = 0.0f;
    }
    return output;
}

float Mathf::SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                             float deltaTime) {
    // Restates the target next to current, so 350 towards 10 aims for 370 and the result is not
    // wrapped back.
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

float Mathf::Floor(float v) { return std::floor(v); }
float Mathf::Ceil(float v) { return std::ceil(v); }

float Mathf::Round(float v) {
    const float r = std::round(v);  // halves away from zero
    // Halving a tie removes it: 2.5 becomes 1.25, rounds to 1 and doubles to 2, while 3.5 becomes
    // 1.75 and ends at 4.
    if (Abs(v - std::trunc(v)) == 0.5f) return 2.0f * std::round(v * 0.5f);
    return r;
}

int Mathf::FloorToInt(float v) { return SaturateToInt(std::floor(v)); }
int Mathf::CeilToInt(float v) { return SaturateToInt(std::ceil(v)); }
int Mathf::RoundToInt(float v) { return SaturateToInt(Round(v)); }

float Mathf::Sqrt(float v) { return std::sqrt(v); }
float Mathf::Pow(float v, float p) { return std::pow(v, p); }
float Mathf::Exp(float v) { return std::exp(v); }
float Mathf::Log(float v) { return std::log(v); }
float Mathf::Log(float v, float base) { return std::log(v) / std::log(base); }
float Mathf::Log10(float v) { return std::log10(v); }
float Mathf::Sin(float radians) { return std::sin(radians); }
float Mathf::Cos(float radians) { return std::cos(radians); }
float Mathf::Tan(float radians) { return std::tan(radians); }
float Mathf::Asin(float v) { return std::asin(v); }
float Mathf::Acos(float v) { return std::acos(v); }
float Mathf::Atan(float v) { return std::atan(v); }
float Mathf::Atan2(float y, float x) { return std::atan2(y, x); }

int Mathf::NextPowerOfTwo(int value) {
    if (value <= 0 || value > (1 << 30)) return 0;
    // Subtracting one first lets an exact power map to itself. The shifts copy the top bit into
    // each lower one: 5 becomes 4, then 7, and the final increment gives 8.
    unsigned v = static_cast<unsigned>(value) - 1u;
    v |= v >> 1;
    v |= v >> 2;
    v |= v >> 4;
    v |= v >> 8;
    v |= v >> 16;
    return static_cast<int>(v + 1u);
}

int Mathf::ClosestPowerOfTwo(int value) {
    if (value <= 0) return 0;
    // Handled before the call below, which returns 0 for values this large.
    if (value > (1 << 30)) return 1 << 30;
    const int next = NextPowerOfTwo(value);
    const int prev = next >> 1;
    // 6 is two away from both 4 and 8, and the strict comparison picks 8.
    return (value - prev < next - value) ? prev : next;
}

float Mathf::GammaToLinearSpace(float value) {
    // Negative values also take the straight segment, so pow never receives a negative base; the
    // inverse curve does the same.
    if (value <= 0.04045f) return value / 12.92f;
    return std::pow((value + 0.055f) / 1.055f, 2.4f);
}

float Mathf::LinearToGammaSpace(float value) {
    if (value <= 0.0031308f) return value * 12.92f;
    return 1.055f * std::pow(value, 1.0f / 2.4f) - 0.055f;
}

}  // namespace engine
