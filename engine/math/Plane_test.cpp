/*
 * Checks ray hits, signed distances and normalisation on planes simple enough to work out by hand.
 * The expected distances rely on Ray storing a unit direction, which the last test confirms.
 */
#include "engine/math/Plane.h"

#include <gtest/gtest.h>

#include "engine/math/Ray.h"

namespace engine {
namespace {

TEST(PlaneTest, RaycastReportsFrontBehindAndParallel) {
    const Plane ground(Vector3::Up(), Vector3(0, 2, 0));  // y = 2, facing up
    struct Case {
        const char* name;
        Ray ray;
        bool hit;
        float enter;
    };
    // The direction (0, -3, 0) still reports 5 and not 5 / 3, because it is normalised. The
    // slanted ray drops 1 unit at 45 degrees and so travels the square root of 2.
    const Case cases[] = {
        {"down onto it", Ray({0, 7, 0}, {0, -3, 0}), true, 5},
        {"up from below", Ray({1, -1, 1}, Vector3::Up()), true, 3},
        {"slanted", Ray({0, 3, 0}, {1, -1, 0}), true, 1.41421356f},
        {"pointing away", Ray({0, 7, 0}, Vector3::Up()), false, -5},
        {"parallel", Ray({0, 7, 0}, Vector3::Right()), false, 0},
        {"parallel in the plane", Ray({0, 2, 0}, Vector3::Forward()), false, 0},
    };
    for (const auto& c : cases) {
        // Starts at a value no case expects, so a Raycast that returns false without writing enter
        // is caught.
        float enter = 123;
        EXPECT_EQ(ground.Raycast(c.ray, enter), c.hit) << c.name;
        EXPECT_NEAR(enter, c.enter, 1e-5f) << c.name;
    }
}

TEST(PlaneTest, ThreePointsGiveNormalByWinding) {
    // b - a is +Z and c - a is +X; their cross product is +Y, and swapping b and c would turn the
    // normal down.
    const Plane p(Vector3(0, 1, 0), Vector3(0, 1, 1), Vector3(1, 1, 0));
    EXPECT_EQ(p.normal, Vector3::Up());
    EXPECT_FLOAT_EQ(p.distance, -1);
    EXPECT_FLOAT_EQ(p.GetDistanceToPoint({5, 4, 5}), 3);
    EXPECT_TRUE(p.GetSide({0, 2, 0}));
    EXPECT_FALSE(p.GetSide({0, 1, 0}));
    EXPECT_TRUE(p.SameSide({0, 0, 0}, {3, 1, 3}));  // behind and on the plane
    EXPECT_FALSE(p.SameSide({0, 0, 0}, {0, 5, 0}));
    EXPECT_EQ(p.ClosestPointOnPlane({3, 8, -2}), Vector3(3, 1, -2));

    Plane flipped = p;
    flipped.Flip();
    EXPECT_EQ(flipped.normal, Vector3::Down());
    EXPECT_FLOAT_EQ(flipped.GetDistanceToPoint({5, 4, 5}), -3);
}

TEST(PlaneTest, NormalIsNormalised) {
    const Plane p(Vector3(0, 0, 10), 3.0f);
    EXPECT_EQ(p.normal, Vector3::Forward());
    EXPECT_EQ(Ray({0, 0, 0}, {0, 0, 5}).direction, Vector3::Forward());
    EXPECT_EQ(Ray({1, 0, 0}, {0, 0, 5}).GetPoint(2), Vector3(1, 0, 2));
}

}  // namespace
}  // namespace engine
