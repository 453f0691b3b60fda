/*
 * Checks the vector types through their public functions, mostly with small cases whose results
 * can be worked out by hand. Where several inputs share a rule, a table of cases runs through one
 * loop; the SmoothDamp test simulates many frames and checks each step. ExpectNear compares with a
 * stated tolerance, while EXPECT_EQ goes through the approximate == of the float vectors and the
 * exact one of Vector3Int. No state is shared between tests.
 */
#include "engine/math/Vector3.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3Int.h"
#include "engine/math/Vector4.h"

namespace engine {
namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(Vector3Test, NormalisingAVectorShorterThan1e5GivesZero) {
    struct Case {
        Vector3 input;
        Vector3 expected;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{1e-6f, 0, 0}, {0, 0, 0}},
        {{5e-6f, 5e-6f, 5e-6f}, {0, 0, 0}},  // length 8.7e-6
        {{2e-5f, 0, 0}, {1, 0, 0}},
        {{0, -3, 4}, {0, -0.6f, 0.8f}},
    };
    for (const auto& c : cases) {
        ExpectNear(c.input.Normalized(), c.expected, 1e-6f);
        Vector3 v = c.input;
        v.Normalize();
        ExpectNear(v, c.expected, 1e-6f);
    }
    // Comparing the squared length with 0 avoids the approximate ==, which would also accept a
    // tiny non-zero vector.
    EXPECT_EQ(Vector2(1e-6f, 1e-6f).Normalized().SqrMagnitude(), 0.0f);
    EXPECT_EQ(Vector4(1e-6f, 0, 0, 1e-6f).Normalized().SqrMagnitude(), 0.0f);
    EXPECT_NEAR(Vector2(3, 4).Normalized().x, 0.6f, 1e-6f);
}

// The comparison is on squared length: 5e-6 gives 2.5e-11, below 1e-10, while 2e-5 gives 4e-10,
// above it.
TEST(Vector3Test, EqualityToleratesDifferencesBelow1e5) {
    const Vector3 v(1, 2, 3);
    EXPECT_TRUE(v == Vector3(1 + 5e-6f, 2, 3));
    EXPECT_TRUE(v != Vector3(1 + 2e-5f, 2, 3));
    EXPECT_TRUE(Vector2(1, 2) == Vector2(1, 2 + 5e-6f));
    EXPECT_TRUE(Vector2(1, 2) != Vector2(1, 2.001f));
}

TEST(Vector3Test, CrossFollowsTheLeftHandedAxes) {
    EXPECT_EQ(Vector3::Cross(Vector3::Right(), Vector3::Up()), Vector3::Forward());
    EXPECT_EQ(Vector3::Cross(Vector3::Up(), Vector3::Forward()), Vector3::Right());
    EXPECT_EQ(Vector3::Cross(Vector3::Forward(), Vector3::Right()), Vector3::Up());
}

TEST(Vector3Test, AnglesAreDegrees) {
    struct Case {
        Vector3 from, to, axis;
        float angle, signedAngle;
    };
    // Forward to Back has a zero cross product, so that row fixes the sign of a half turn as
    // positive. The Down row shows that reversing the axis reverses the sign, and the Zero row
    // that a missing direction yields 0, not NaN.
    const Case cases[] = {
        {Vector3::Forward(), Vector3::Right(), Vector3::Up(), 90, 90},
        {Vector3::Forward(), Vector3::Left(), Vector3::Up(), 90, -90},
        {Vector3::Forward(), Vector3::Back(), Vector3::Up(), 180, 180},
        {Vector3::Forward(), Vector3(1, 0, 1), Vector3::Down(), 45, -45},
        {Vector3::Forward(), Vector3::Forward() * 3, Vector3::Up(), 0, 0},
        {Vector3::Zero(), Vector3::Right(), Vector3::Up(), 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.angle, 1e-3f);
        EXPECT_NEAR(Vector3::SignedAngle(c.from, c.to, c.axis), c.signedAngle, 1e-3f);
    }
    // In 2D a counter-clockwise turn, from right to up, is positive.
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::Right(), Vector2::Up()), 90, 1e-3f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::Up(), Vector2::Right()), -90, 1e-3f);
}

// The normal of length 10 shows that projection does not need a unit normal; Reflect does not
// divide by the length, so it is given one.
TEST(Vector3Test, ProjectionsAndReflection) {
    const Vector3 v(2, 3, 4);
    ExpectNear(Vector3::Project(v, Vector3(0, 10, 0)), Vector3(0, 3, 0));
    ExpectNear(Vector3::Project(v, Vector3::Zero()), Vector3::Zero());
    ExpectNear(Vector3::ProjectOnPlane(v, Vector3(0, 10, 0)), Vector3(2, 0, 4));
    ExpectNear(Vector3::Reflect(Vector3(1, -1, 0), Vector3::Up()), Vector3(1, 1, 0));
    EXPECT_EQ(Vector2::Reflect(Vector2(1, -1), Vector2::Up()), Vector2(1, 1));
}

TEST(Vector3Test, MoveTowardsAndClampMagnitudeStopAtTheLimit) {
    ExpectNear(Vector3::MoveTowards(Vector3::Zero(), Vector3(10, 0, 0), 3), Vector3(3, 0, 0));
    ExpectNear(Vector3::MoveTowards(Vector3::Zero(), Vector3(1, 0, 0), 3), Vector3(1, 0, 0));
    ExpectNear(Vector3::ClampMagnitude(Vector3(0, 30, 40), 5), Vector3(0, 3, 4));
    ExpectNear(Vector3::ClampMagnitude(Vector3(0, 3, 0), 5), Vector3(0, 3, 0));
    // t = 2 is clamped to 1 by Lerp, while LerpUnclamped carries on to (2, 2, 2).
    ExpectNear(Vector3::Lerp(Vector3::Zero(), Vector3::One(), 2), Vector3::One());
    ExpectNear(Vector3::LerpUnclamped(Vector3::Zero(), Vector3::One(), 2), Vector3::One() * 2);
}

// Runs 1200 frames of 1/60 s, 20 simulated seconds. At a limit of 4 units per second the distance
// of about 11.4 takes roughly 3 seconds, which leaves ample time to settle.
TEST(Vector3Test, SmoothDampConvergesWithoutOvershoot) {
    struct Case {
        Vector3 start, target;
        float smoothTime, maxSpeed;
    };
    const Case cases[] = {
        {{0, 0, 0}, {10, -5, 2}, 0.3f, Mathf::Infinity},
        {{0, 0, 0}, {10, -5, 2}, 0.3f, 4.0f},
        {{1, 1, 1}, {1, 1, -1}, 0.05f, Mathf::Infinity},  // faster than the frame step
    };
    const float dt = 1.0f / 60.0f;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.maxSpeed);
        Vector3 position = c.start;
        // Starts at rest and is passed by reference to each call, carrying the speed from frame to
        // frame.
        Vector3 velocity;
        // From rest the motion stays on the straight line to the target, so a positive dot product
        // with this direction means the target was passed.
        const Vector3 toward = (c.target - c.start).Normalized();
        float previousDistance = Vector3::Distance(position, c.target);
        for (int frame = 0; frame < 1200; ++frame) {
            const Vector3 next = Vector3::SmoothDamp(position, c.target, velocity, c.smoothTime, c.maxSpeed, dt);
            EXPECT_LE(Vector3::Dot(next - c.target, toward), 1e-5f);  // never past the target
            EXPECT_LE(Vector3::Distance(next, c.target), previousDistance + 1e-5f);
            if (c.maxSpeed < Mathf::Infinity) {
                EXPECT_LE(Vector3::Distance(position, next), c.maxSpeed * dt * 1.01f);
            }
            previousDistance = Vector3::Distance(next, c.target);
            position = next;
        }
        ExpectNear(position, c.target, 1e-3f);
    }

    Vector2 velocity2;
    Vector2 p2;
    for (int frame = 0; frame < 600; ++frame) p2 = Vector2::SmoothDamp(p2, Vector2(3, 4), velocity2, 0.2f, dt);
    EXPECT_NEAR(p2.x, 3, 1e-3f);
    EXPECT_NEAR(p2.y, 4, 1e-3f);
}

// A quarter of PI is half of the 90 degree gap, and the length goes from 1 towards 3 by no more
// than 0.5.
TEST(Vector3Test, RotateTowardsTurnsByRadiansAndLimitsLengthChange) {
    const Vector3 v = Vector3::RotateTowards(Vector3::Forward(), Vector3::Right() * 3, Mathf::PI / 4, 0.5f);
    EXPECT_NEAR(Vector3::Angle(Vector3::Forward(), v), 45, 1e-3f);
    EXPECT_NEAR(v.Magnitude(), 1.5f, 1e-4f);
    // Angle is unsigned, so this rules out a turn of 45 degrees to the left.
    EXPECT_GT(v.x, 0.0f);

    ExpectNear(Vector3::RotateTowards(Vector3::Forward(), Vector3::Right() * 3, 99999, 99999), Vector3::Right() * 3);
    // Opposite directions still turn (about some perpendicular axis).
    const Vector3 turned = Vector3::RotateTowards(Vector3::Forward(), Vector3::Back(), Mathf::PI / 2, 0);
    // Forward and Back span no plane, so the turn goes through the fallback perpendicular, here
    // Up.
    EXPECT_NEAR(Vector3::Angle(Vector3::Forward(), turned), 90, 1e-3f);
}

TEST(Vector3Test, SlerpInterpolatesDirectionByAngleAndLengthLinearly) {
    const Vector3 a = Vector3::Forward();
    const Vector3 b = Vector3::Right() * 2;
    ExpectNear(Vector3::Slerp(a, b, 0), a);
    ExpectNear(Vector3::Slerp(a, b, 1), b);
    ExpectNear(Vector3::Slerp(a, b, 5), b);
    const Vector3 mid = Vector3::Slerp(a, b, 0.5f);
    EXPECT_NEAR(mid.Magnitude(), 1.5f, 1e-4f);
    EXPECT_NEAR(Vector3::Angle(a, mid), 45, 1e-3f);
    EXPECT_NEAR(Vector3::Angle(mid, b), 45, 1e-3f);
    // A straight lerp between opposites would be zero here; slerp keeps the length at 1.
    const Vector3 across = Vector3::Slerp(Vector3::Forward(), Vector3::Back(), 0.5f);
    EXPECT_NEAR(Vector3::Dot(across, Vector3::Forward()), 0, 1e-4f);
    EXPECT_NEAR(across.Magnitude(), 1, 1e-4f);
}

TEST(Vector3Test, IntVectorsRoundFloorAndCeil) {
    const Vector3 v(1.5f, 2.5f, -1.5f);
    // Ties go to the even neighbour: 1.5 and 2.5 both become 2.
    EXPECT_EQ(Vector3Int::RoundToInt(v), Vector3Int(2, 2, -2));
    EXPECT_EQ(Vector3Int::FloorToInt(v), Vector3Int(1, 2, -2));
    EXPECT_EQ(Vector3Int::CeilToInt(v), Vector3Int(2, 3, -1));
    EXPECT_EQ(Vector2Int::RoundToInt(Vector2(0.5f, -2.6f)), Vector2Int(0, -3));
    EXPECT_EQ(Vector3Int(1, 2, 3).ToVector3(), Vector3(1, 2, 3));
    EXPECT_EQ(Vector3Int(Vector2Int(4, 5), 6), Vector3Int(4, 5, 6));
    EXPECT_FLOAT_EQ(Vector2Int(3, 4).Magnitude(), 5.0f);
}

TEST(Vector3Test, ConversionsBetween2DAnd3D) {
    EXPECT_EQ(Vector3(Vector2(1, 2)), Vector3(1, 2, 0));
    EXPECT_EQ(Vector3(Vector2(1, 2), 7), Vector3(1, 2, 7));
    EXPECT_EQ(Vector2(Vector3(1, 2, 3)), Vector2(1, 2));
    EXPECT_EQ(Vector3(1, 2, 3).ToVector2(), Vector2(1, 2));
    EXPECT_EQ(Vector4(Vector3(1, 2, 3), 1).ToVector3(), Vector3(1, 2, 3));
}

TEST(Vector3Test, IndexerReadsWritesAndRejectsBadIndices) {
    Vector3 v(1, 2, 3);
    // Writes through the reference the non-const indexer returns, which the z check below
    // confirms.
    v[2] = 9;
    EXPECT_EQ(v[0], 1.0f);
    EXPECT_EQ(v.z, 9.0f);
    EXPECT_THROW(v[3], std::out_of_range);
    EXPECT_THROW(v[-1], std::out_of_range);
    const Vector2Int vi(4, 5);
    EXPECT_EQ(vi[1], 5);
    EXPECT_THROW(vi[2], std::out_of_range);
}

}  // namespace
}  // namespace engine
