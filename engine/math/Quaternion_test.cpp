/*
 * Checks rotations mainly by what they do to vectors, since q and -q turn vectors alike but differ
 * in their components. Tables of Euler angles in degrees cover single axes, combined turns and the
 * poles at X = 90 and -90, where Y and Z merge. The interpolation tests measure progress with
 * Angle or compare with known turns about Y. Operator == appears where the sign of the result is
 * known too.
 */
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

// Compares component by component, because the trigonometry behind the rotations leaves small
// float errors.
void QuaternionTestExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Same rotation, whichever sign the quaternion carries: the rotated axes agree.
void ExpectSameRotation(const Quaternion& actual, const Quaternion& expected, float tolerance = 1e-4f) {
    // The axis checks below print only vector components, so the trace adds both quaternions to a
    // failure message.
    SCOPED_TRACE(testing::Message() << "actual (" << actual.x << ", " << actual.y << ", " << actual.z << ", "
                                    << actual.w << ") expected (" << expected.x << ", " << expected.y << ", "
                                    << expected.z << ", " << expected.w << ")");
    // Where the three basis axes go determines a rotation completely.
    for (const Vector3& axis : {Vector3::Right(), Vector3::Up(), Vector3::Forward()}) {
        QuaternionTestExpectNear(actual * axis, expected * axis, tolerance);
    }
}

// Turning `input` by the Euler angles should give `expected`. With one non-zero angle per case, a
// failure points at a single axis and its sign.
struct EulerTurnCase {
    Vector3 euler;
    Vector3 input;
    Vector3 expected;
};

TEST(QuaternionTest, EulerSingleAxisTurnsFollowTheLeftHandedFrame) {
    const EulerTurnCase cases[] = {
        {{90, 0, 0}, Vector3::Forward(), Vector3::Down()},
        {{-90, 0, 0}, Vector3::Forward(), Vector3::Up()},
        {{0, 90, 0}, Vector3::Forward(), Vector3::Right()},
        {{0, -90, 0}, Vector3::Forward(), Vector3::Left()},
        {{0, 180, 0}, Vector3::Forward(), Vector3::Back()},
        {{0, 0, 90}, Vector3::Right(), Vector3::Up()},
        {{0, 0, 90}, Vector3::Up(), Vector3::Left()},
        {{0, 90, 0}, Vector3::Right(), Vector3::Back()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "euler " << c.euler.x << "," << c.euler.y << "," << c.euler.z);
        QuaternionTestExpectNear(Quaternion::Euler(c.euler) * c.input, c.expected);
    }
}

TEST(QuaternionTest, EulerTurnsAboutZThenXThenY) {
    const Quaternion qx = Quaternion::AngleAxis(30, Vector3::Right());
    const Quaternion qy = Quaternion::AngleAxis(45, Vector3::Up());
    const Quaternion qz = Quaternion::AngleAxis(60, Vector3::Forward());
    const Quaternion q = Quaternion::Euler(30, 45, 60);
    ExpectSameRotation(q, qy * qx * qz);
    // Guards the check above: had the chosen angles given the same result in another order, it
    // would prove nothing.
    EXPECT_GT(Quaternion::Angle(q, qz * qx * qy), 1.0f);  // the order matters

    const Vector3 p(0.3f, -1.2f, 2.5f);
    // Applies the turns one at a time, Z innermost, to confirm that the composed quaternion acts
    // in that order.
    QuaternionTestExpectNear(q * p, qy * (qx * (qz * p)));
}

// `expected` may differ from `input` but has to describe the same rotation with angles in the
// range EulerAngles() returns.
struct EulerRoundTripCase {
    Vector3 input;
    Vector3 expected;
};

TEST(QuaternionTest, EulerAnglesGiveBackEquivalentAnglesIn0To360) {
    const EulerRoundTripCase cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{30, 45, 60}, {30, 45, 60}},
        {{10, 200, 350}, {10, 200, 350}},
        {{-30, -45, -60}, {330, 315, 300}},
        {{89, 10, 20}, {89, 10, 20}},
        {{0, 720.5f, -360}, {0, 0.5f, 0}},
        {{120, 0, 0}, {60, 180, 180}},  // x beyond 90 flips y and z
        {{90, 30, 20}, {90, 10, 0}},    // looking down: y and z merge into y
        {{-90, 30, 20}, {270, 50, 0}},  // looking up
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "input " << c.input.x << "," << c.input.y << "," << c.input.z);
        const Quaternion q = Quaternion::Euler(c.input);
        const Vector3 e = q.EulerAngles();
        QuaternionTestExpectNear(e, c.expected, 2e-2f);
        // The tolerance above would accept a value just below 0 where 0 is expected, so the range
        // is checked on its own.
        for (float v : {e.x, e.y, e.z}) {
            EXPECT_GE(v, 0.0f);
            EXPECT_LT(v, 360.0f);
        }
        // The angles are only one way to write the rotation; converting them back shows that
        // nothing was lost, even at the poles.
        ExpectSameRotation(Quaternion::Euler(e), q, 5e-4f);
    }
}

TEST(QuaternionTest, AngleAxisNormalisesTheAxisAndZeroAxisIsIdentity) {
    // An axis of length 5 must turn Forward by the same 90 degrees as a unit axis.
    QuaternionTestExpectNear(Quaternion::AngleAxis(90, Vector3(0, 5, 0)) * Vector3::Forward(), Vector3::Right());
    EXPECT_EQ(Quaternion::AngleAxis(90, Vector3::Zero()), Quaternion::Identity());

    const Vector3 axis = Vector3(1, 2, 3).Normalized();
    float angle = 0;
    Vector3 outAxis;
    Quaternion::AngleAxis(73, axis).ToAngleAxis(angle, outAxis);
    EXPECT_NEAR(angle, 73, 1e-3f);
    QuaternionTestExpectNear(outAxis, axis);

    // angle and outAxis still hold the values from the 73 degree case, so this also shows that the
    // identity path writes both.
    Quaternion::Identity().ToAngleAxis(angle, outAxis);
    EXPECT_EQ(angle, 0.0f);
    QuaternionTestExpectNear(outAxis, Vector3::Right());
}

TEST(QuaternionTest, InverseUndoesTheRotation) {
    // Covers the identity, a general turn, a steep pitch and a pole.
    const Vector3 eulers[] = {{0, 0, 0}, {30, 45, 60}, {-80, 170, 5}, {90, 0, 90}};
    const Vector3 p(1.5f, -2, 0.25f);
    for (const auto& e : eulers) {
        const Quaternion q = Quaternion::Euler(e);
        ExpectSameRotation(q * Quaternion::Inverse(q), Quaternion::Identity());
        // Undoing the turn on a point exercises the vector product as well as the composition.
        QuaternionTestExpectNear(Quaternion::Inverse(q) * (q * p), p);
    }
}

// The expected turn is given as Euler angles, so it fixes the roll about forward, which the
// forward direction alone leaves open.
struct LookCase {
    Vector3 forward;
    Vector3 up;
    Vector3 expectedEuler;
};

TEST(QuaternionTest, LookRotationPointsForwardAndKeepsUpInPlane) {
    const LookCase cases[] = {
        {Vector3::Forward(), Vector3::Up(), {0, 0, 0}},
        {Vector3::Right(), Vector3::Up(), {0, 90, 0}},
        {Vector3::Back(), Vector3::Up(), {0, 180, 0}},
        {Vector3::Forward(), Vector3::Right(), {0, 0, 270}},  // rolled right
        {Vector3(0, -1, 1), Vector3::Up(), {45, 0, 0}},       // looking down
        {Vector3(3, 0, 3), Vector3(0, 7, 0), {0, 45, 0}},     // lengths don't matter
        // forward parallel to up: the shortest turn from +Z
        {Vector3::Up(), Vector3::Up(), {270, 0, 0}},
        {Vector3::Down(), Vector3::Up(), {90, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "forward " << c.forward.x << "," << c.forward.y << "," << c.forward.z);
        const Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        // `forward` is normalised for the comparison because the rotated axis has unit length
        // whatever length was passed in.
        QuaternionTestExpectNear(q * Vector3::Forward(), c.forward.Normalized());
        ExpectSameRotation(q, Quaternion::Euler(c.expectedEuler));
    }
}

TEST(QuaternionTest, LookRotationOfZeroForwardIsIdentity) {
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity());
    // A forward this short must count as zero; if it were normalised to +X, the result would be a
    // 90 degree turn about Y.
    EXPECT_EQ(Quaternion::LookRotation(Vector3(1e-7f, 0, 0)), Quaternion::Identity());
}

TEST(QuaternionTest, FromToRotationTurnsOneDirectionOntoTheOther) {
    // The third and fourth pairs are opposite directions and take the 180 degree branch. Starting
    // from Right also makes the first cross product in AnyPerpendicular vanish, so its fallback is
    // used. Several lengths differ from 1 because only the directions matter.
    const std::pair<Vector3, Vector3> cases[] = {
        {Vector3::Forward(), Vector3::Right()},
        {Vector3(1, 2, 3), Vector3(-3, 0.5f, 2)},
        {Vector3::Forward(), Vector3::Back()},
        {Vector3::Right(), Vector3::Left() * 4},
        {Vector3::Up(), Vector3::Up() * 2},
    };
    for (const auto& [from, to] : cases) {
        QuaternionTestExpectNear(Quaternion::FromToRotation(from, to) * from.Normalized(), to.Normalized());
    }
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::Up(), Vector3::Up()), Quaternion::Identity());
}

TEST(QuaternionTest, SlerpHitsEndpointsAndMidpointAndClamps) {
    const Quaternion a = Quaternion::Euler(0, 0, 0);
    const Quaternion b = Quaternion::Euler(0, 90, 0);
    ExpectSameRotation(Quaternion::Slerp(a, b, 0), a);
    ExpectSameRotation(Quaternion::Slerp(a, b, 1), b);
    ExpectSameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0));
    ExpectSameRotation(Quaternion::Slerp(a, b, 2), b);
    // Without the clamp t = 2 continues along the arc to twice the 90 degrees, while the clamped
    // call above stops at b.
    ExpectSameRotation(Quaternion::SlerpUnclamped(a, b, 2), Quaternion::Euler(0, 180, 0));

    // -b is the same rotation; the shorter arc is taken either way.
    const Quaternion negB{-b.x, -b.y, -b.z, -b.w};
    ExpectSameRotation(Quaternion::Slerp(a, negB, 0.5f), Quaternion::Euler(0, 45, 0));

    const Quaternion c = Quaternion::Euler(20, 150, -40);
    const Quaternion mid = Quaternion::Slerp(a, c, 0.5f);
    // The midpoint has to split the angle evenly, which holds for Slerp whatever axis the turn is
    // about.
    EXPECT_NEAR(Quaternion::Angle(a, mid), Quaternion::Angle(a, c) / 2, 1e-2f);
    EXPECT_NEAR(Quaternion::Angle(mid, c), Quaternion::Angle(a, c) / 2, 1e-2f);
}

TEST(QuaternionTest, LerpIsNormalisedAndTakesTheShorterArc) {
    const Quaternion a = Quaternion::Identity();
    const Quaternion b = Quaternion::Euler(0, 90, 0);
    const Quaternion negB{-b.x, -b.y, -b.z, -b.w};
    for (const Quaternion& target : {b, negB}) {
        const Quaternion mid = Quaternion::Lerp(a, target, 0.5f);
        // A plain average of two different unit quaternions is shorter than 1, so this fails if
        // Lerp stops normalising.
        EXPECT_NEAR(Quaternion::Dot(mid, mid), 1.0f, 1e-5f);
        // Equal weights land halfway by symmetry, so Lerp agrees with Slerp at t = 0.5. Blending
        // towards negB without the sign change would take the long way round.
        ExpectSameRotation(mid, Quaternion::Euler(0, 45, 0));
    }
}

TEST(QuaternionTest, RotateTowardsStepsAtMostTheGivenAngle) {
    const Quaternion from = Quaternion::Identity();
    const Quaternion to = Quaternion::Euler(0, 90, 0);
    struct Case {
        float maxDegrees;
        float expectedAngleFromStart;
    };
    // Goes from no movement, through a partial step and one just short of the target, to a limit
    // of 200 that must stop at 90.
    const Case cases[] = {{0, 0}, {30, 30}, {89.5f, 89.5f}, {90, 90}, {200, 90}};
    for (const auto& c : cases) {
        const Quaternion q = Quaternion::RotateTowards(from, to, c.maxDegrees);
        EXPECT_NEAR(Quaternion::Angle(from, q), c.expectedAngleFromStart, 1e-2f) << c.maxDegrees;
        // Together with the check above, the two angles add up to 90, so the step lies on the arc
        // between the rotations and not off to one side.
        EXPECT_NEAR(Quaternion::Angle(q, to), 90 - c.expectedAngleFromStart, 1e-2f) << c.maxDegrees;
    }
    // The angle is 0 here, so this takes the early return and not the division by the angle.
    EXPECT_EQ(Quaternion::RotateTowards(to, to, 5), to);
}

TEST(QuaternionTest, AngleAndEqualityCompareRotations) {
    const Quaternion q = Quaternion::Euler(10, 20, 30);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::Euler(0, 90, 0)), 90, 1e-3f);
    // Operator == would call these two different, because their dot product is -1; Angle uses its
    // absolute value.
    EXPECT_EQ(Quaternion::Angle(q, Quaternion{-q.x, -q.y, -q.z, -q.w}), 0.0f);
    EXPECT_TRUE(q == Quaternion::Euler(10, 20, 30));
    // One degree apart is well beyond the roughly 0.16 degrees that == tolerates.
    EXPECT_TRUE(q != Quaternion::Euler(10, 21, 30));
}

TEST(QuaternionTest, NormalizeOfZeroIsIdentity) {
    EXPECT_EQ(Quaternion::Normalize({0, 0, 0, 0}), Quaternion::Identity());
    // Normalises to z = w = 0.7071, a 90 degree turn about Z, which takes Right to Up.
    const Quaternion n = Quaternion{0, 0, 2, 2}.Normalized();
    EXPECT_NEAR(Quaternion::Dot(n, n), 1.0f, 1e-6f);
    QuaternionTestExpectNear(n * Vector3::Right(), Vector3::Up());
}

TEST(QuaternionTest, DefaultIsIdentity) {
    // A default of four zeros would fail here, as its dot product with the identity is 0.
    EXPECT_EQ(Quaternion(), Quaternion::Identity());
    QuaternionTestExpectNear(Quaternion() * Vector3(1, 2, 3), Vector3(1, 2, 3));
}

}  // namespace
}  // namespace engine
