/*
 * Converts float colours to bytes and blends byte colours, clamping before each narrowing cast so
 * that no channel wraps around.
 */
#include "engine/math/Color32.h"

namespace engine {

namespace {

std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(channel) * 255.0f));
}

std::uint8_t LerpByte(std::uint8_t x, std::uint8_t y, float t) {
    // Clamped so an unclamped t beyond the ends cannot wrap around.
    const float v = Mathf::Clamp(static_cast<float>(x) + static_cast<float>(y - x) * t, 0.0f, 255.0f);
    // The cast drops the fraction, unlike the rounding in ToByte: halfway from 0 to 255 is 127.5,
    // stored as 127.
    return static_cast<std::uint8_t>(v);
}

}  // namespace

Color32::Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

Color32 Color32::LerpUnclamped(const Color32& x, const Color32& y, float t) {
    return {LerpByte(x.r, y.r, t), LerpByte(x.g, y.g, t), LerpByte(x.b, y.b, t), LerpByte(x.a, y.a, t)};
}

Color32 Color32::Lerp(const Color32& x, const Color32& y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }

}  // namespace engine
