// Footprints on a panel's tile grid: turning by quarter turns, the
// placement check against the grid's edge and other objects' tiles, and the
// drag snapping to whole tiles.
#include <gtest/gtest.h>

#include <optional>

#include "features/privateland/scene/geometry/TileFootprint.h"
#include "features/privateland/scene/geometry/TileOccupancy.h"

namespace {

using PrivateLand::TileFootprint;
using PrivateLand::TileOccupancy;

// The footprint turns about the point (4, 4), so the 2 by 3 block at 90 degrees covers x 4 to 6
// and z 2 to 3. The yaws -90 and 450 must land on the same tiles as 270 and 90.
TEST(TileFootprintTest, QuarterTurnsKeepTheCornerAndSwapWidthAndDepth) {
  struct Case {
    int yaw;
    TileFootprint expected;
  } cases[] = {
      {0, {4, 4, 2, 3}}, {90, {4, 2, 3, 2}}, {180, {2, 1, 2, 3}}, {270, {1, 4, 3, 2}}, {-90, {1, 4, 3, 2}},
      {450, {4, 2, 3, 2}},
  };
  for (const Case& c : cases) {
    const TileFootprint f = TileFootprint::At({4, 0, 4}, 2, 3, c.yaw);
    EXPECT_EQ(f.x, c.expected.x) << c.yaw;
    EXPECT_EQ(f.z, c.expected.z) << c.yaw;
    EXPECT_EQ(f.w, c.expected.w) << c.yaw;
    EXPECT_EQ(f.d, c.expected.d) << c.yaw;
  }
}

// A footprint of width 2 at 0 takes tiles 0 and 1, so one that starts at 2 is a neighbour and
// shares nothing with it.
TEST(TileFootprintTest, TouchingEdgesDoNotOverlap) {
  const TileFootprint a{0, 0, 2, 2};
  EXPECT_FALSE(a.Overlaps({2, 0, 2, 2}));
  EXPECT_FALSE(a.Overlaps({0, 2, 2, 2}));
  EXPECT_TRUE(a.Overlaps({1, 1, 2, 2}));
  EXPECT_FALSE(a.Overlaps({0, 0, 0, 0})) << "an empty footprint takes no tile";
}

TEST(TileOccupancyTest, APlaceIsFreeOnlyWhollyOnTheGridAndOffOtherObjectsTiles) {
  TileOccupancy grid(10, 8);
  grid.Occupy(5, {2, 2, 2, 2});
  EXPECT_TRUE(grid.IsFree({0, 0, 2, 2}, 6));
  EXPECT_FALSE(grid.IsFree({3, 3, 2, 2}, 6)) << "one shared tile";
  EXPECT_EQ(grid.FirstOther({3, 3, 2, 2}, 6), 5);
  EXPECT_TRUE(grid.IsFree({3, 3, 2, 2}, 5)) << "its own tiles";
  // Columns 8 and 9 and rows 6 and 7 are the last ones of a 10 by 8 grid.
  EXPECT_TRUE(grid.IsFree({8, 6, 2, 2}, 6)) << "up to the far edge";
  EXPECT_FALSE(grid.IsFree({9, 0, 2, 2}, 6)) << "over the edge";
  EXPECT_FALSE(grid.IsFree({-1, 0, 2, 2}, 6));
  EXPECT_EQ(grid.At(-1, 0), 0);
  EXPECT_EQ(grid.At(10, 0), 0);
  // The footprint spans -3 to 0 on both axes, so (0, 0) is its single tile on the grid.
  grid.Occupy(7, {-3, -3, 4, 4});
  EXPECT_EQ(grid.At(0, 0), 7) << "only the tiles on the grid are marked";
  grid.Clear();
  EXPECT_EQ(grid.At(2, 2), 0);
}

TEST(TileOccupancyTest, ADragTakesTheLargestMoveThatKeepsATileOnTheGrid) {
  const TileOccupancy grid(10, 10);
  const TileFootprint f{6, 6, 2, 2};
  EXPECT_EQ(grid.SnapDrag(f, 3, 0), std::optional(engine::Vector3Int(3, 0, 0)));
  // A move of 3 puts the footprint on columns 9 and 10; a move of 4 would start it at 10, past the
  // last column.
  EXPECT_EQ(grid.SnapDrag(f, 6, 0), std::optional(engine::Vector3Int(3, 0, 0))) << "one tile still on the grid";
  // Each axis gives way on its own: z drops from 5 to 3, where 6 + 3 = 9 is the last row, while x
  // keeps its full -2.
  EXPECT_EQ(grid.SnapDrag(f, -2, 5), std::optional(engine::Vector3Int(-2, 0, 3)));
  EXPECT_EQ(grid.SnapDrag(f, 0, 0), std::nullopt) << "the zero move is not tried";
  EXPECT_EQ(TileOccupancy::SnapDrag({20, 20, 1, 1}, 1, 1, 10, 10), std::nullopt) << "nothing reaches the grid";
}

}  // namespace
