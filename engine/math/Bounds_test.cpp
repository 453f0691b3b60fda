/*
 * Checks Bounds against values worked out by hand on one box. Its center is off the origin and its
 * y size differs from the others, so a mixed-up axis or a size taken for extents changes a result.
 * The tests that modify a box do so step by step, and later expectations build on earlier calls.
 */
#include "engine/math/Bounds.h"

#include <gtest/gtest.h>

#include "engine/math/Ray.h"

namespace engine {
namespace {

// A box from (-1, -1, -1) to (1, 3, 1).
Bounds Box() { return Bounds({0, 1, 0}, {2, 4, 2}); }

TEST(BoundsTest, IntersectRayHitsAndMisses) {
    struct Case {
        const char* name;
        Ray ray;
        bool hit;
        float distance;
    };
    // The diagonal ray covers 2 units on each axis before it enters, and 2 * sqrt(3) is 3.4641, so
    // the expected distance is for a direction of unit length. The skimming ray reaches x = -1
    // only after z has passed 1.
    const Case cases[] = {
        {"straight at a face", Ray({0, 1, -6}, Vector3::Forward()), true, 5},
        {"from above", Ray({0.5f, 10, 0.5f}, Vector3::Down()), true, 7},
        {"diagonal through a corner region", Ray({-3, -3, -3}, {1, 1, 1}), true, 3.4641016f},
        {"beside the box", Ray({2, 1, -6}, Vector3::Forward()), false, 0},
        {"box behind the origin", Ray({0, 1, 6}, Vector3::Forward()), false, 0},
        {"skims past a corner", Ray({-3, 1, 0}, {1, 0, 1.6f}), false, 0},
        {"from inside", Ray({0, 1, 0}, Vector3::Right()), true, -1},
        {"touching a face", Ray({1, 1, -6}, Vector3::Forward()), true, 5},
    };
    for (const auto& c : cases) {
        // A value no case expects, so a miss that failed to write 0 would be noticed.
        float distance = 123;
        EXPECT_EQ(Box().IntersectRay(c.ray, distance), c.hit) << c.name;
        EXPECT_NEAR(distance, c.distance, 1e-4f) << c.name;
        EXPECT_EQ(Box().IntersectRay(c.ray), c.hit) << c.name;
    }
}

TEST(BoundsTest, MinMaxSizeAndContains) {
    Bounds b = Box();
    EXPECT_EQ(b.min(), Vector3(-1, -1, -1));
    EXPECT_EQ(b.max(), Vector3(1, 3, 1));
    EXPECT_EQ(b.size(), Vector3(2, 4, 2));
    EXPECT_TRUE(b.Contains({1, 3, 1}));  // faces count
    EXPECT_FALSE(b.Contains({1.01f, 0, 0}));
    b.SetMinMax({0, 0, 0}, {4, 2, 2});
    EXPECT_EQ(b.center, Vector3(2, 1, 1));
    EXPECT_EQ(b.extents, Vector3(2, 1, 1));
}

TEST(BoundsTest, EncapsulateAndExpandGrow) {
    Bounds b = Box();
    b.Encapsulate(Vector3(5, 0, 0));
    EXPECT_EQ(b.min(), Vector3(-1, -1, -1));
    EXPECT_EQ(b.max(), Vector3(5, 3, 1));
    b.Encapsulate(Bounds({0, -10, 0}, {2, 2, 2}));
    EXPECT_EQ(b.min(), Vector3(-1, -11, -1));
    // Each side moves by half the amount: min goes from (-1, -11, -1) to (-2, -12, -2).
    b.Expand(2);
    EXPECT_EQ(b.min(), Vector3(-2, -12, -2));
    b.Expand(Vector3(0, 0, 4));
    EXPECT_EQ(b.max(), Vector3(6, 4, 4));
}

TEST(BoundsTest, IntersectsClosestPointAndDistance) {
    const Bounds b = Box();
    EXPECT_TRUE(b.Intersects(Bounds({2, 1, 0}, {2, 2, 2})));  // touching
    EXPECT_TRUE(b.Intersects(Bounds({0, 1, 0}, {0.1f, 0.1f, 0.1f})));
    // This box starts at x = 1.5, past the face at 1.
    EXPECT_FALSE(b.Intersects(Bounds({2.5f, 1, 0}, {2, 2, 2})));
    EXPECT_EQ(b.ClosestPoint({0, 2, 0}), Vector3(0, 2, 0));
    EXPECT_EQ(b.ClosestPoint({4, 5, 0}), Vector3(1, 3, 0));
    // The nearest point is (1, 3, 0), so the result is 3 * 3 + 2 * 2 = 13.
    EXPECT_FLOAT_EQ(b.SqrDistance({4, 5, 0}), 13);
    EXPECT_FLOAT_EQ(b.SqrDistance({0, 0, 0}), 0);
}

}  // namespace
}  // namespace engine
