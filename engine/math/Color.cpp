/*
 * Converts floating-point colours to and from HSV, HTML hex text and the two sRGB encodings.
 * RGBToHSV picks the largest channel and hands the arithmetic to a shared helper, while HSVToRGB
 * goes back by splitting the hue circle into six sectors. Hex parsing and formatting both pass
 * through Color32, so text carries byte precision and its clamping and rounding come from there.
 * The functions keep no state between calls.
 */
#include "engine/math/Color.h"

#include <cmath>
#include <stdexcept>

#include "engine/math/Color32.h"

namespace engine {

namespace {

// Hue sector helper: `dominant` is the largest channel, `offset` the hue of
// its primary (0 red, 2 green, 4 blue, in sixths), c1/c2 the other two in
// hue order.
void HsvFromDominant(float offset, float dominant, float c1, float c2, float& h, float& s, float& v) {
    v = dominant;
    // Black has no hue or saturation, and returning here also keeps range / v from dividing by
    // zero.
    if (v == 0.0f) {
        h = 0.0f;
        s = 0.0f;
        return;
    }
    const float smallest = Mathf::Min(c1, c2);
    const float range = v - smallest;
    if (range != 0.0f) {
        s = range / v;
        // For (0.2, 0.4, 0.3) green dominates: range is 0.2, s is 0.5, and h is 2 + (0.3 - 0.2) /
        // 0.2 = 2.5 sixths, or about 0.4167.
        h = offset + (c1 - c2) / range;
    } else {
        s = 0.0f;
        h = offset + (c1 - c2);
    }
    h /= 6.0f;
    // Hues between magenta and red come out negative: (1, 0, 1) gives -1/6, which becomes 5/6.
    if (h < 0.0f) h += 1.0f;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

void AppendHexByte(std::string& out, std::uint8_t value) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    out.push_back(kDigits[value >> 4]);
    out.push_back(kDigits[value & 0x0F]);
}

}  // namespace

float& Color::operator[](int i) {
    switch (i) {
        case 0: return r;
        case 1: return g;
        case 2: return b;
        case 3: return a;
        default: throw std::out_of_range("Color index out of range");
    }
}

float Color::operator[](int i) const { return const_cast<Color&>(*this)[i]; }

Color Color::linear() const {
    return {Mathf::GammaToLinearSpace(r), Mathf::GammaToLinearSpace(g), Mathf::GammaToLinearSpace(b), a};
}

Color Color::gamma() const {
    return {Mathf::LinearToGammaSpace(r), Mathf::LinearToGammaSpace(g), Mathf::LinearToGammaSpace(b), a};
}

void Color::RGBToHSV(const Color& rgb, float& h, float& s, float& v) {
    // The strict comparisons send greys and ties with red to the last branch, so a grey gets hue
    // 0.
    if (rgb.b > rgb.g && rgb.b > rgb.r) {
        HsvFromDominant(4.0f, rgb.b, rgb.r, rgb.g, h, s, v);
    } else if (rgb.g > rgb.r) {
        HsvFromDominant(2.0f, rgb.g, rgb.b, rgb.r, h, s, v);
    } else {
        HsvFromDominant(0.0f, rgb.r, rgb.g, rgb.b, h, s, v);
    }
}

Color Color::HSVToRGB(float h, float s, float v, bool hdr) {
    Color out = White();
    if (s == 0.0f) {
        out.r = out.g = out.b = v;
    } else if (v == 0.0f) {
        out.r = out.g = out.b = 0.0f;
    } else {
        // Dropping whole turns makes hue 1 equal 0 and hue -0.25 equal 0.75.
        const float h6 = (h - std::floor(h)) * 6.0f;
        int sector = static_cast<int>(std::floor(h6));
        const float f = h6 - static_cast<float>(sector);
        // A tiny negative hue can round up to h6 = 6. Taking f before this wrap leaves it 0, so
        // that case lands on red.
        sector %= 6;
        // p is the smallest channel; across a sector q falls from v to p while t rises from p to
        // v.
        const float p = v * (1.0f - s);
        const float q = v * (1.0f - s * f);
        const float t = v * (1.0f - s * (1.0f - f));
        switch (sector) {
            case 0: out.r = v; out.g = t; out.b = p; break;
            case 1: out.r = q; out.g = v; out.b = p; break;
            case 2: out.r = p; out.g = v; out.b = t; break;
            case 3: out.r = p; out.g = q; out.b = v; break;
            case 4: out.r = t; out.g = p; out.b = v; break;
            default: out.r = v; out.g = p; out.b = q; break;
        }
    }
    if (!hdr) {
        out.r = Mathf::Clamp01(out.r);
        out.g = Mathf::Clamp01(out.g);
        out.b = Mathf::Clamp01(out.b);
    }
    return out;
}

bool Color::TryParseHtml(std::string_view text, Color& color) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return false;
    std::uint8_t bytes[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int hi = HexDigit(text[i]);
        const int lo = HexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) return false;
        bytes[i / 2] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    // Assigned only after each pair has decoded, so a bad digit near the end cannot leave a
    // half-written colour.
    color = Color32(bytes[0], bytes[1], bytes[2], bytes[3]).ToColor();
    return true;
}

std::string Color::ToHtmlRGB(const Color& color) {
    const Color32 c(color);
    std::string out;
    out.reserve(6);
    AppendHexByte(out, c.r);
    AppendHexByte(out, c.g);
    AppendHexByte(out, c.b);
    return out;
}

std::string Color::ToHtmlRGBA(const Color& color) {
    std::string out = ToHtmlRGB(color);
    AppendHexByte(out, Color32(color).a);
    return out;
}

}  // namespace engine
