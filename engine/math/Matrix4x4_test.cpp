/*
 * Checks the matrix against independent routes to the same answer: quaternion arithmetic for TRS,
 * hand-computed points for the projections and direct array access for the storage order. A shared
 * table of position, Euler angles and scale drives the TRS tests. Comparisons use a tolerance,
 * loosened where float error grows, except where the inputs give exact results.
 */
#include "engine/math/Matrix4x4.h"

#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"

namespace engine {
namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Prints the row and column on failure, because the tolerance macro alone would not tell which
// element differs.
void ExpectNear(const Matrix4x4& actual, const Matrix4x4& expected, float tolerance = 1e-4f) {
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            EXPECT_NEAR(actual(row, col), expected(row, col), tolerance) << "at " << row << "," << col;
        }
    }
}

struct TrsCase {
    Vector3 position;
    Vector3 euler;
    Vector3 scale;
};

// Mixes the identity, large offsets, uneven scale and a negative scale, with non-zero scales
// throughout so that Inverse() exists.
const TrsCase kTrsCases[] = {
    {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
    {{1, 2, 3}, {0, 90, 0}, {1, 1, 1}},
    {{-4, 0.5f, 10}, {30, 45, 60}, {2, 2, 2}},
    {{0, -7, 2}, {-80, 170, 5}, {0.5f, 3, 1.25f}},
    {{100, 0, -50}, {90, 0, 0}, {-1, 1, 1}},  // mirrored
};

TEST(Matrix4x4Test, TrsTimesInverseIsIdentity) {
    for (const auto& c : kTrsCases) {
        const Matrix4x4 m = Matrix4x4::TRS(c.position, Quaternion::Euler(c.euler), c.scale);
        ExpectNear(m * m.Inverse(), Matrix4x4::Identity());
        ExpectNear(m.Inverse() * m, Matrix4x4::Identity());
        // Rotation and translation contribute a factor of 1, leaving the product of the scales: 2
        // * 2 * 2 = 8 for the third case and -1 for the mirrored one.
        EXPECT_NEAR(m.Determinant(), c.scale.x * c.scale.y * c.scale.z, 1e-3f);
    }
}

TEST(Matrix4x4Test, TrsScalesThenRotatesThenMoves) {
    const Vector3 points[] = {{0, 0, 0}, {1, 0, 0}, {0.5f, -2, 3}};
    for (const auto& c : kTrsCases) {
        const Quaternion q = Quaternion::Euler(c.euler);
        const Matrix4x4 m = Matrix4x4::TRS(c.position, q, c.scale);
        ExpectNear(m.GetPosition(), c.position);
        for (const auto& p : points) {
            // Worked out without any matrix, so a mistake in Rotate or TRS cannot cancel itself
            // out.
            const Vector3 expected = q * Vector3::Scale(p, c.scale) + c.position;
            ExpectNear(m.MultiplyPoint(p), expected, 1e-3f);
            ExpectNear(m.MultiplyPoint3x4(p), expected, 1e-3f);
            ExpectNear(m.MultiplyVector(p), q * Vector3::Scale(p, c.scale), 1e-3f);
            ExpectNear(m.Inverse().MultiplyPoint(expected), p, 1e-3f);
        }
        ExpectNear(m, Matrix4x4::Translate(c.position) * Matrix4x4::Rotate(q) * Matrix4x4::Scale(c.scale));
    }
}

TEST(Matrix4x4Test, StorageIsColumnMajorAndAccessorsAgree) {
    const Matrix4x4 t = Matrix4x4::Translate({1, 2, 3});
    EXPECT_EQ(t(0, 3), 1.0f);
    // Row 0 of column 3 lies at 3 * 4 + 0 = 12, and row 1 follows at 13.
    EXPECT_EQ(t.m[12], 1.0f);
    EXPECT_EQ(t[13], 2.0f);
    EXPECT_EQ(t.GetColumn(3), Vector4(1, 2, 3, 1));
    EXPECT_EQ(t.GetRow(0), Vector4(1, 0, 0, 1));
    EXPECT_EQ(t.Transpose().GetRow(3), Vector4(1, 2, 3, 1));
    EXPECT_THROW(t[16], std::out_of_range);
    // With w = 1 the offset is added, giving 1 + 1, 1 + 2 and 1 + 3; with w = 0 the vector is a
    // direction and stays put.
    EXPECT_EQ(t * Vector4(1, 1, 1, 1), Vector4(2, 3, 4, 1));
    EXPECT_EQ(t * Vector4(1, 1, 1, 0), Vector4(1, 1, 1, 0));
}

TEST(Matrix4x4Test, SingularMatrixInvertsToZero) {
    // Flattening Y makes the determinant exactly 1 * 0 * 1 = 0, which the exact comparison in
    // Inverse() needs.
    const Matrix4x4 flat = Matrix4x4::Scale({1, 0, 1});
    EXPECT_EQ(flat.Determinant(), 0.0f);
    EXPECT_EQ(flat.Inverse(), Matrix4x4::Zero());
}

TEST(Matrix4x4Test, PerspectiveIsLeftHandedWithDepthMinusOneToOne) {
    const float nearZ = 0.5f, farZ = 100.0f;
    const Matrix4x4 p = Matrix4x4::Perspective(90, 2, nearZ, farZ);
    ExpectNear(p.MultiplyPoint({0, 0, nearZ}), {0, 0, -1});
    ExpectNear(p.MultiplyPoint({0, 0, farZ}), {0, 0, 1}, 1e-3f);
    // 90 degrees vertical: y == z on the top edge; aspect 2: x == 2z on the right edge.
    ExpectNear(p.MultiplyPoint({0, 10, 10}), {0, 1, p.MultiplyPoint({0, 0, 10}).z});
    // At depth 10 the half height is 10 and the half width 2 * 10 = 20, so x = 20 lands on the
    // right edge.
    EXPECT_NEAR(p.MultiplyPoint({20, 0, 10}).x, 1, 1e-5f);
    EXPECT_NEAR((p * Vector4(0, 0, 7, 1)).w, 7, 1e-5f);  // w is view depth: in front is positive
}

TEST(Matrix4x4Test, OrthoMapsTheBoxToTheUnitCube) {
    const Matrix4x4 o = Matrix4x4::Ortho(-4, 4, -3, 3, 1, 11);
    ExpectNear(o.MultiplyPoint({-4, -3, 1}), {-1, -1, -1});
    ExpectNear(o.MultiplyPoint({4, 3, 11}), {1, 1, 1});
    // The depth range 1 to 11 has its middle at 6, and Ortho is linear in z, so that point maps to
    // 0.
    ExpectNear(o.MultiplyPoint({0, 0, 6}), {0, 0, 0});
}

TEST(Matrix4x4Test, LookAtPlacesAnObjectFacingTheTarget) {
    const Vector3 from(1, 5, -10), to(1, 5, 0);
    const Matrix4x4 m = Matrix4x4::LookAt(from, to, Vector3::Up());
    // Ten units along local forward from z = -10 reach the target at z = 0.
    ExpectNear(m.MultiplyPoint(Vector3::Forward() * 10), to);
    ExpectNear(m.Inverse().MultiplyPoint(to), {0, 0, 10});  // the camera's view of its target
    const Matrix4x4 side = Matrix4x4::LookAt({0, 0, 0}, {5, 0, 0}, Vector3::Up());
    ExpectNear(side.MultiplyVector(Vector3::Forward()), Vector3::Right());
}

}  // namespace
}  // namespace engine
