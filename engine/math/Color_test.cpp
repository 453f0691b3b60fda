/*
 * Checks the colour types together: byte conversion, hex text, HSV, arithmetic and blending. Most
 * tests walk a small table and stream the failing input into the message. Results that went
 * through bytes are compared exactly as Color32 or as text, while float results go through a
 * tolerance helper, because the conversions are not exact in binary.
 */
#include "engine/math/Color.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/math/Color32.h"

namespace engine {
namespace {

void ExpectNear(const Color& actual, const Color& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
    EXPECT_NEAR(actual.a, expected.a, tolerance);
}

TEST(ColorTest, EveryByteSurvivesTheRoundTripThroughColor) {
    for (int v = 0; v < 256; ++v) {
        const auto b = static_cast<std::uint8_t>(v);
        // Green runs against red and blue and so never equals them, which exposes a mix-up between
        // green and either one.
        const Color32 c(b, static_cast<std::uint8_t>(255 - v), b, static_cast<std::uint8_t>(v / 2));
        EXPECT_EQ(Color32(c.ToColor()), c) << v;
        // Covers the explicit conversion operator as well as the named ToColor call.
        EXPECT_EQ(Color32(static_cast<Color>(c)), c) << v;
    }
}

TEST(ColorTest, ConvertingToBytesClampsAndRounds) {
    struct Case {
        float channel;
        int expected;
    };
    // Halves go to the even byte: 0.5 scales to 127.5 and gives 128. 0.25 scales to 63.75 and
    // gives 64.
    const Case cases[] = {{0, 0}, {1, 255}, {1.7f, 255}, {-0.3f, 0}, {0.5f, 128}, {0.25f, 64}, {0.1f, 26}};
    for (const auto& c : cases) {
        EXPECT_EQ(Color32(Color(c.channel, 0, 0, 1)).r, c.expected) << c.channel;
    }
}

TEST(ColorTest, ParsesHtmlHexWithOrWithoutHash) {
    struct Case {
        const char* text;
        Color32 expected;
    };
    const Case cases[] = {
        {"#FF8000", {255, 128, 0, 255}},
        {"ff8000", {255, 128, 0, 255}},
        {"#12ab34CD", {0x12, 0xAB, 0x34, 0xCD}},
        {"00000000", {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        Color parsed;
        ASSERT_TRUE(Color::TryParseHtml(c.text, parsed)) << c.text;
        EXPECT_EQ(Color32(parsed), c.expected) << c.text;
    }
}

TEST(ColorTest, RejectsMalformedHtmlAndLeavesTheColorAlone) {
    // Entries fail either on length once a single '#' is removed, or on a character that is not a
    // hex digit. "##FF0000" still has seven characters left, while "-F0000" and "0x0000" have the
    // right length but hold a sign or an 'x'.
    const char* const cases[] = {"",        "#",         "FF80",      "#FF800",    "#FF80001", "FF8000FF00",
                                 "GG0000",  "#FF 000",   "##FF0000",  "FF0000#",   "-F0000",   "0x0000"};
    for (const char* text : cases) {
        // Starts from a recognisable colour, so a write made before the failure would show up.
        Color color = Color::Magenta();
        EXPECT_FALSE(Color::TryParseHtml(text, color)) << '"' << text << '"';
        EXPECT_EQ(color, Color::Magenta()) << '"' << text << '"';
    }
}

TEST(ColorTest, FormatsHtmlHexAndParsesItBack) {
    const Color c(1, 0.5f, 0, 0.25f);
    EXPECT_EQ(Color::ToHtmlRGB(c), "FF8000");
    EXPECT_EQ(Color::ToHtmlRGBA(c), "FF800040");
    // 2 and -1 clamp to FF and 00, and 0.2 * 255 = 51 is hex 33.
    EXPECT_EQ(Color::ToHtmlRGBA(Color(2, -1, 0.2f, 1)), "FF0033FF");  // clamped
    Color back;
    ASSERT_TRUE(Color::TryParseHtml("#" + Color::ToHtmlRGBA(c), back));
    // The text is compared rather than the colour, since 0.5 has become 128/255 and no longer
    // equals the value in c.
    EXPECT_EQ(Color::ToHtmlRGBA(back), "FF800040");
}

TEST(ColorTest, HsvConversionsRoundTrip) {
    struct Case {
        Color rgb;
        float h, s, v;
    };
    // Grey and black cover the zero-saturation paths, and (1, 0, 1) the hue that is negative
    // before wrapping.
    const Case cases[] = {
        {Color::Red(), 0, 1, 1},           {Color::Green(), 1.0f / 3, 1, 1}, {Color::Blue(), 2.0f / 3, 1, 1},
        {Color::Gray(), 0, 0, 0.5f},       {Color::Black(), 0, 0, 0},        {Color(1, 0, 1), 5.0f / 6, 1, 1},
        {Color(0.2f, 0.4f, 0.3f), 0.4166667f, 0.5f, 0.4f},
    };
    for (const auto& c : cases) {
        float h, s, v;
        Color::RGBToHSV(c.rgb, h, s, v);
        EXPECT_NEAR(h, c.h, 1e-5f);
        EXPECT_NEAR(s, c.s, 1e-5f);
        EXPECT_NEAR(v, c.v, 1e-5f);
        ExpectNear(Color::HSVToRGB(h, s, v), c.rgb);
    }
    ExpectNear(Color::HSVToRGB(1.0f, 1, 1), Color::Red());  // hue wraps
    // With s = 0.5 and v = 2 the smaller channels are 2 * (1 - 0.5) = 1, so only red exceeds the
    // range and only it changes when hdr is false.
    ExpectNear(Color::HSVToRGB(0, 0.5f, 2, true), Color(2, 1, 1));
    ExpectNear(Color::HSVToRGB(0, 0.5f, 2, false), Color(1, 1, 1));
}

TEST(ColorTest, ArithmeticLerpAndDerivedValues) {
    // Scaling by a number affects alpha too, so opaque red becomes half transparent.
    ExpectNear(Color::Red() * 0.5f, Color(0.5f, 0, 0, 0.5f));
    ExpectNear(Color(1, 0.5f, 0.2f) * Color(0.5f, 0.5f, 1, 0.5f), Color(0.5f, 0.25f, 0.2f, 0.5f));
    ExpectNear(Color::Lerp(Color::Black(), Color::White(), 0.25f), Color(0.25f, 0.25f, 0.25f, 1));
    ExpectNear(Color::Lerp(Color::Black(), Color::White(), 3), Color::White());
    EXPECT_NEAR(Color::White().grayscale(), 1, 1e-6f);
    EXPECT_NEAR(Color::Green().grayscale(), 0.587f, 1e-6f);
    ExpectNear(Color(0.5f, 0.5f, 0.5f, 0.5f).linear(), Color(0.2140411f, 0.2140411f, 0.2140411f, 0.5f));
    ExpectNear(Color(0.2f, 0.6f, 0.9f, 0.3f).linear().gamma(), Color(0.2f, 0.6f, 0.9f, 0.3f));
    EXPECT_EQ(Color().a, 1.0f);
}

TEST(ColorTest, Color32LerpClampsAndTruncates) {
    const Color32 a(0, 100, 255, 255), b(255, 0, 0, 255);
    EXPECT_EQ(Color32::Lerp(a, b, 0.5f), Color32(127, 50, 127, 255));
    EXPECT_EQ(Color32::Lerp(a, b, 2), b);
    EXPECT_EQ(Color32::LerpUnclamped(a, b, 2), Color32(255, 0, 0, 255));  // saturates, never wraps
    // At t = -1 the channels extrapolate away from b: red 0 - 255 is held at 0, green 100 + 100 is
    // 200, and blue 255 + 255 is held at 255.
    EXPECT_EQ(Color32::LerpUnclamped(a, b, -1), Color32(0, 200, 255, 255));
}

}  // namespace
}  // namespace engine
