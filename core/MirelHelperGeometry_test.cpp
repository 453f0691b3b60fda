/*
 * Checks the box, ray, sphere, circle, angle and grid functions of MirelHelper with numbers that
 * can be followed by hand. Most cases come in pairs just inside and just outside a limit, so a
 * wrong half-size or a wrong comparison changes a result. The functions work on their arguments
 * alone, so the tests need no fixture and no order.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/MirelHelper.h"

namespace {

using engine::Vector3;

// An unturned box, with its axes along the world's. The size is the full edge length: size 2
// reaches 1 to each side of the centre.
MirelOBB Box(Vector3 center, Vector3 size) {
  return MirelOBB(center, size, Vector3{0, 0, 1}, Vector3{0, 1, 0}, Vector3{1, 0, 0});
}

// Unlike the size in Box, extents are half the edge length.
engine::Bounds B(Vector3 center, Vector3 extents) {
  engine::Bounds b;
  b.center = center;
  b.extents = extents;
  return b;
}

TEST(Geometry, BoxesOverlapOnEveryAxis) {
  const engine::Bounds a = B({0, 0, 0}, {1, 1, 1});
  EXPECT_TRUE(MirelHelper::IntersectBoundAndBound(a, a, true));
  EXPECT_TRUE(MirelHelper::IntersectBoundAndBound(a, B({1, 1, 1}, {1, 1, 1}), true));
  // A plus-sign: neither holds a corner of the other, yet they cross.
  EXPECT_TRUE(MirelHelper::IntersectBoundAndBound(B({0, 0, 0}, {3, 0.5f, 0.5f}), B({0, 0, 0}, {0.5f, 3, 0.5f}), true));
  // Shares only the plane x = 1 with a, so the flag alone decides between the next two results.
  const engine::Bounds face = B({2, 0, 0}, {1, 1, 1});
  EXPECT_TRUE(MirelHelper::IntersectBoundAndBound(a, face, false));
  EXPECT_FALSE(MirelHelper::IntersectBoundAndBound(a, face, true));
  EXPECT_FALSE(MirelHelper::IntersectBoundAndBound(a, B({5, 0, 0}, {1, 1, 1}), false));
}

TEST(Geometry, RayAgainstOrientedBox) {
  // Spans z from 9 to 11, so the first ray enters at distance 9.
  const MirelOBB box = Box({0, 0, 10}, {2, 2, 2});
  float distance = -1;
  Vector3 hit;
  EXPECT_TRUE(MirelHelper::IntersectRayToObb(engine::Ray({0, 0, 0}, {0, 0, 1}), box, distance, hit));
  EXPECT_NEAR(distance, 9.0f, 1e-4);
  EXPECT_NEAR(hit.z, 9.0f, 1e-4);
  EXPECT_FALSE(MirelHelper::IntersectRayToObb(engine::Ray({5, 0, 0}, {0, 0, 1}), box, distance, hit));
  EXPECT_FALSE(MirelHelper::IntersectRayToObb(engine::Ray({0, 0, 0}, {0, 0, -1}), box, distance, hit));
  // Starts at the centre of the box: the distance is 0, not the way to the far side.
  EXPECT_TRUE(MirelHelper::IntersectRayToObb(engine::Ray({0, 0, 10}, {1, 0, 0}), box, distance, hit));
  EXPECT_FLOAT_EQ(distance, 0.0f);
}

TEST(Geometry, OrientedBoxesSeparatingAxes) {
  // Each box reaches 1 along x, so the limit is a centre distance of 2, with 1.9 and 2.1 on either
  // side of it.
  const MirelOBB a = Box({0, 0, 0}, {2, 2, 2});
  EXPECT_TRUE(MirelHelper::IntersectObbToObb(a, a));
  EXPECT_TRUE(MirelHelper::IntersectObbToObb(a, Box({1.9f, 0, 0}, {2, 2, 2})));
  EXPECT_FALSE(MirelHelper::IntersectObbToObb(a, Box({2.1f, 0, 0}, {2, 2, 2})));
  // Turned 45 degrees about up: its corner reaches sqrt(2) from its centre.
  const float s = std::sqrt(0.5f);
  // The limit along x is now 1 + 1.414 = 2.414, so a distance of 2.3 overlaps and the 2.5 below
  // does not.
  const MirelOBB turned({2.3f, 0, 0}, {2, 2, 2}, Vector3{-s, 0, s}, Vector3{0, 1, 0}, Vector3{s, 0, s});
  EXPECT_TRUE(MirelHelper::IntersectObbToObb(a, turned));
  const MirelOBB farther({2.5f, 0, 0}, {2, 2, 2}, Vector3{-s, 0, s}, Vector3{0, 1, 0}, Vector3{s, 0, s});
  EXPECT_FALSE(MirelHelper::IntersectObbToObb(a, farther));
  // Turned about two axes, a corner of this box lies inside the first one
  // (it reaches sqrt(3) towards it). Its two half-diagonals alone project
  // short on the first box's axes, so they would report the boxes apart.
  const float h = 0.5f, q = std::sqrt(0.5f);
  // Along x the three axes of this box add up to 0.5 + 0.5 + 0.707 = 1.707. With the 1 of the
  // first box that makes 2.707, more than the distance of 2.4.
  const MirelOBB tilted({2.4f, 0, 0}, {2, 2, 2}, Vector3{h, -q, h}, Vector3{h, q, h}, Vector3{q, 0, -q});
  EXPECT_TRUE(MirelHelper::IntersectObbToObb(a, tilted));
}

TEST(Geometry, SpheresCirclesAndRates) {
  // The origin lies inside the sphere, which counts as a hit although the ray also leaves it.
  EXPECT_EQ(MirelHelper::IntersectRaySphere({0, 0, 0}, {1, 0, 0}, {0.5f, 0, 0}, 1.0f), 1);
  EXPECT_EQ(MirelHelper::IntersectRaySphere({-5, 0, 0}, {1, 0, 0}, {0, 0, 0}, 1.0f), 1);
  EXPECT_EQ(MirelHelper::IntersectRaySphere({5, 0, 0}, {1, 0, 0}, {0, 0, 0}, 1.0f), 0);
  // The centres are 50 apart in height only, which the ground test does not see.
  EXPECT_TRUE(MirelHelper::OverlabSphereSphere2D({0, 0, 0}, 1, {0, 50, 0}, 1));
  EXPECT_FLOAT_EQ(MirelHelper::GetDistanceRate({0, 0, 0}, 1, {5, 0, 0}, 1, 0.5f), 0.0f);
  EXPECT_FLOAT_EQ(MirelHelper::GetDistanceRate({0, 0, 0}, 1, {0, 0, 0}, 1, 0.5f), 1.0f);
  EXPECT_FLOAT_EQ(MirelHelper::GetDistanceRate({0, 0, 0}, 1, {1.75f, 0, 0}, 1, 0.5f), 0.5f);
  EXPECT_FLOAT_EQ(MirelHelper::GetDistanceRate({0, 0, 0}, 0, {0, 0, 0}, 1, 0.5f), 1.0f);  // no division by zero
}

TEST(Geometry, AngleWrap) {
  const std::pair<float, float> cases[] = {{370, 10}, {360, 0}, {-10, 350}, {720, 0}, {-360, 0}, {359.5f, 359.5f}};
  for (auto [in, out] : cases) EXPECT_FLOAT_EQ(MirelHelper::Clamp0360(in), out) << in;
}

TEST(Geometry, GridRotation) {
  // The rows 0 1 2 and 3 4 5 become the three rows 3 0, 4 1 and 5 2.
  EXPECT_EQ(MirelHelper::RotateArray({0, 1, 2, 3, 4, 5}, 3, 2), (std::vector<std::uint64_t>{3, 0, 4, 1, 5, 2}));
  EXPECT_EQ(MirelHelper::RotateArray({7}, 1, 1), std::vector<std::uint64_t>{7});
  std::vector<std::uint64_t> square = {1, 2, 3, 4, 5, 6, 7, 8, 9}, turned = square;
  // Four quarter turns must restore the square, which fails if a cell is lost or misplaced on the
  // way.
  for (int i = 0; i < 4; ++i) turned = MirelHelper::RotateArray(turned, 3, 3);
  EXPECT_EQ(turned, square);
  // The filler value is an ordinary cell now.
  EXPECT_EQ(MirelHelper::RotateArray({77777777, 1}, 2, 1), (std::vector<std::uint64_t>{77777777, 1}));
  // The second layer holds the first one's values plus 10, so a cell that strayed between layers
  // would show.
  EXPECT_EQ(MirelHelper::RotateArray3D({0, 1, 2, 3, 4, 5, 10, 11, 12, 13, 14, 15}, 3, 2, 2),
            (std::vector<std::uint64_t>{3, 0, 4, 1, 5, 2, 13, 10, 14, 11, 15, 12}));
}

}  // namespace
