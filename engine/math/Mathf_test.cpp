/*
 * Pins down the scalar helpers' behaviour at the edges: wrapping of negative input, ties in
 * rounding, saturation, degenerate ranges and frame-by-frame damping. Tables of inputs drive most
 * checks, with exact comparison where the arithmetic gives exact results and a tolerance where it
 * does not. The damping tests feed each result and the same velocity variable into the next call,
 * as a frame loop would.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace engine {
namespace {

// a and b are passed to the function under test in that order.
struct ThreeFloats {
    float a, b, expected;
};

TEST(MathfTest, RepeatWrapsIntoTheLength) {
    // A value equal to the length, or to a multiple of it, wraps to 0.
    const ThreeFloats cases[] = {{0, 3, 0}, {4, 3, 1}, {-1, 3, 2}, {3, 3, 0}, {-3, 3, 0}, {7.5f, 2.5f, 0}, {362, 360, 2}};
    for (const auto& c : cases) EXPECT_NEAR(Mathf::Repeat(c.a, c.b), c.expected, 1e-5f) << c.a << " " << c.b;
}

TEST(MathfTest, PingPongBouncesBetweenZeroAndLength) {
    // -1 with length 3 wraps to 5 within the period of 6, then gives 3 - |5 - 3| = 1.
    const ThreeFloats cases[] = {{0, 3, 0}, {1, 3, 1}, {3, 3, 3}, {4, 3, 2}, {6, 3, 0}, {7, 3, 1}, {-1, 3, 1}};
    for (const auto& c : cases) EXPECT_NEAR(Mathf::PingPong(c.a, c.b), c.expected, 1e-5f) << c.a << " " << c.b;
}

TEST(MathfTest, DeltaAngleIsTheShortestSignedTurn) {
    // Half turns come out as +180 whichever way they are written, and whole turns drop out: -370
    // to 10 is 380, hence 20.
    const ThreeFloats cases[] = {{0, 90, 90},   {90, 0, -90},    {350, 10, 20}, {10, 350, -20},
                                 {0, 180, 180}, {0, -180, 180},  {0, 540, 180}, {1080, 45, 45},
                                 {-370, 10, 20}};
    for (const auto& c : cases) EXPECT_NEAR(Mathf::DeltaAngle(c.a, c.b), c.expected, 1e-4f) << c.a << " " << c.b;
    // The blend starts at 350 and adds half of a 20 degree turn, so the answer is 360 rather than
    // 0.
    EXPECT_NEAR(Mathf::LerpAngle(350, 10, 0.5f), 360, 1e-4f);
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350, 10, 5), 355, 1e-4f);
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350, 10, 50), 10, 1e-4f);
}

TEST(MathfTest, ApproximatelyScalesWithMagnitude) {
    struct Case {
        float a, b;
        bool expected;
    };
    // Near 1e6 the tolerance is about 1, so a gap of 0.5 passes and 2 fails. Next to zero the
    // floor of eight Epsilon takes over, and 1e-44 is about seven of those.
    const Case cases[] = {
        {1.0f, 1.0f + 5e-7f, true},  {1.0f, 1.0f + 2e-6f, false}, {1e6f, 1e6f + 0.5f, true},
        {1e6f, 1e6f + 2.0f, false},  {0.0f, 0.0f, true},          {0.0f, 1e-44f, true},
        {0.0f, 1e-40f, false},       {-1.0f, 1.0f, false},
    };
    for (const auto& c : cases) EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.expected) << c.a << " " << c.b;
}

TEST(MathfTest, RoundingGoesHalfToEven) {
    struct Case {
        float input;
        int expected;
    };
    const Case cases[] = {{0.5f, 0},  {1.5f, 2},   {2.5f, 2},  {3.5f, 4}, {-0.5f, 0},
                          {-1.5f, -2}, {-2.5f, -2}, {2.4f, 2}, {2.6f, 3}, {-2.6f, -3}};
    for (const auto& c : cases) {
        EXPECT_EQ(Mathf::RoundToInt(c.input), c.expected) << c.input;
        // Rounding -0.5 yields negative zero, which still compares equal to 0.
        EXPECT_EQ(Mathf::Round(c.input), static_cast<float>(c.expected)) << c.input;
    }
    // A plain cast would truncate -0.5 to 0; flooring must go down to -1.
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
    EXPECT_EQ(Mathf::CeilToInt(1.01f), 2);
}

TEST(MathfTest, IntConversionsSaturateInsteadOfOverflowing) {
    EXPECT_EQ(Mathf::RoundToInt(1e20f), INT_MAX);
    EXPECT_EQ(Mathf::FloorToInt(-1e20f), INT_MIN);
    EXPECT_EQ(Mathf::CeilToInt(Mathf::Infinity), INT_MAX);
    EXPECT_EQ(Mathf::RoundToInt(std::nanf("")), 0);
}

TEST(MathfTest, SignOfZeroIsOne) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    // Negative zero compares equal to zero, so it counts as non-negative.
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-3.0f), -1.0f);
}

TEST(MathfTest, LerpsAndClamps) {
    EXPECT_EQ(Mathf::Lerp(2, 4, 1.5f), 4.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(2, 4, 1.5f), 5.0f);
    EXPECT_EQ(Mathf::InverseLerp(2, 4, 3), 0.5f);
    EXPECT_EQ(Mathf::InverseLerp(2, 2, 3), 0.0f);
    EXPECT_EQ(Mathf::InverseLerp(2, 4, 9), 1.0f);
    // At t = 0.5 the curve gives -2 * 0.125 + 3 * 0.25 = 0.5, the midpoint.
    EXPECT_EQ(Mathf::SmoothStep(0, 10, 0.5f), 5.0f);
    EXPECT_EQ(Mathf::SmoothStep(0, 10, 2), 10.0f);
    EXPECT_EQ(Mathf::MoveTowards(0, 10, 3), 3.0f);
    EXPECT_EQ(Mathf::MoveTowards(0, 1, 3), 1.0f);
    EXPECT_EQ(Mathf::Min({3.0f, -1.0f, 2.0f}), -1.0f);
    EXPECT_EQ(Mathf::Max({3, 7, 2}), 7);
    // The list type is spelled out because bare empty braces would not choose between the float
    // and int overloads.
    EXPECT_EQ(Mathf::Max(std::initializer_list<float>{}), 0.0f);
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    EXPECT_EQ(Mathf::Clamp01(-2.0f), 0.0f);
}

TEST(MathfTest, SmoothDampConvergesWithoutOvershoot) {
    struct Case {
        float start, target, smoothTime, maxSpeed;
    };
    const Case cases[] = {
        {0, 10, 0.3f, Mathf::Infinity},
        {10, -4, 0.5f, Mathf::Infinity},
        {0, 10, 0.3f, 2.0f},
        {0, 1, 0.01f, Mathf::Infinity},  // much faster than a frame
        {0, 1, 0.0f, Mathf::Infinity},   // zero smooth time is floored, not divided by
    };
    const float dt = 1.0f / 30.0f;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " -> " << c.target << " maxSpeed " << c.maxSpeed);
        // Multiplying by the direction lets one set of inequalities serve both rising and falling
        // cases.
        const float direction = c.target > c.start ? 1.0f : -1.0f;
        float value = c.start;
        float velocity = 0;
        // 600 frames are 20 seconds; the capped case needs at least 5 of them to cover 10 units at
        // speed 2.
        for (int frame = 0; frame < 600; ++frame) {
            const float next = Mathf::SmoothDamp(value, c.target, velocity, c.smoothTime, c.maxSpeed, dt);
            EXPECT_LE((next - c.target) * direction, 0.0f);  // never past the target
            EXPECT_GE((next - value) * direction, 0.0f);     // never backwards
            if (c.maxSpeed < Mathf::Infinity) {
                // The one percent margin leaves room for rounding in the per-frame limit.
                EXPECT_LE(std::fabs(next - value), c.maxSpeed * dt * 1.01f);
            }
            value = next;
        }
        EXPECT_NEAR(value, c.target, 1e-3f);
        EXPECT_NEAR(velocity, 0.0f, 1e-2f);
    }
}

TEST(MathfTest, SmoothDampWithZeroDeltaTimeStaysPutAndKeepsFiniteVelocity) {
    float velocity = 0;
    // This is the five-argument overload, so the last value is the time step and the speed is
    // unlimited.
    EXPECT_EQ(Mathf::SmoothDamp(3, 3, velocity, 0.2f, 0.0f), 3.0f);
    EXPECT_TRUE(std::isfinite(velocity));
    velocity = 2;
    EXPECT_EQ(Mathf::SmoothDamp(1, 5, velocity, 0.2f, 0.0f), 1.0f);
    // With no time passing, the decay is 1 and the velocity change is 0, so the caller's velocity
    // must come back unchanged.
    EXPECT_EQ(velocity, 2.0f);
}

TEST(MathfTest, SmoothDampAngleTurnsTheShortWay) {
    float velocity = 0;
    float angle = 350;
    for (int frame = 0; frame < 300; ++frame) {
        const float next = Mathf::SmoothDampAngle(angle, 10, velocity, 0.2f, 1.0f / 60.0f);
        EXPECT_GE(next, angle);  // up through 360, not down through 180
        angle = next;
    }
    // The angle is never wrapped: past 360 the short way to 10 still points at 370, so the aim
    // stays steady.
    EXPECT_NEAR(angle, 370, 1e-2f);
}

TEST(MathfTest, PowersOfTwo) {
    struct Case {
        int value, next, closest;
        bool isPower;
    };
    // 3 and 6 lie midway between powers and go up, while 5 is nearer to 4. Just above 2^30 there
    // is no next power that fits an int, yet the closest is still 2^30.
    const Case cases[] = {
        {0, 0, 0, false},  {1, 1, 1, true},    {2, 2, 2, true},    {3, 4, 4, false},     {5, 8, 4, false},
        {6, 8, 8, false},  {7, 8, 8, false},   {100, 128, 128, false}, {1024, 1024, 1024, true},
        {-4, 0, 0, false}, {(1 << 30) + 1, 0, 1 << 30, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Mathf::NextPowerOfTwo(c.value), c.next) << c.value;
        EXPECT_EQ(Mathf::ClosestPowerOfTwo(c.value), c.closest) << c.value;
        EXPECT_EQ(Mathf::IsPowerOfTwo(c.value), c.isPower) << c.value;
    }
}

TEST(MathfTest, GammaCurvesAreInverse) {
    EXPECT_NEAR(Mathf::GammaToLinearSpace(0.5f), 0.2140411f, 1e-5f);
    EXPECT_NEAR(Mathf::LinearToGammaSpace(0.2140411f), 0.5f, 1e-5f);
    // 0, 0.01 and 0.04 fall on the straight segment near zero, 0.3 and 1 on the power curve, so
    // both branches are inverted.
    for (float v : {0.0f, 0.01f, 0.04f, 0.3f, 1.0f}) {
        EXPECT_NEAR(Mathf::LinearToGammaSpace(Mathf::GammaToLinearSpace(v)), v, 1e-5f);
    }
}

}  // namespace
}  // namespace engine
