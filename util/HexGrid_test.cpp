/*
 * Pins the cube arithmetic, the shapes, the address conversions and the cell geometry to
 * hand-worked values. Offset conversions are checked for the zero sum of the cube and for leading
 * back to the address they started from.
 */
#include "util/HexGrid.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

Cube C(float x, float y, float z) { return Cube(x, y, z); }

TEST(Cube, RoundAndBasics) {
  // The ties at 0.5 and -0.5 must settle on 0 and not on the equally near (1, -1, 0).
  EXPECT_EQ(C(0.5f, -0.5f, 0).Round(), C(0, 0, 0));
  EXPECT_EQ(C(1.4f, -0.4f, -1.0f).Round(), C(1, 0, -1));
  // The rounded components must still add up to 0: with 2 and -1, z has to be -1.
  EXPECT_EQ(C(1.7f, -1.2f, -0.5f).Round(), C(2, -1, -1));
  EXPECT_EQ(C(1, -3, 2).Length(), 3);
  // Distinct components show where each one goes: a turn is a cyclic shift with the signs flipped.
  EXPECT_EQ(C(1, 2, 3).RotateLeft(), C(-2, -3, -1));
  EXPECT_EQ(C(1, 2, 3).RotateRight(), C(-3, -1, -2));
  EXPECT_EQ(Cube::direction(4), C(-1, 0, 1));
  EXPECT_EQ(C(1, 2, 3).ToString(), "1, 2, 3");
  EXPECT_EQ(C(1, -1, 0).GetHashCode(), C(1, -1, 0).GetHashCode());
  EXPECT_EQ(HexField(3, -2).ToString(), "3:-2");
  EXPECT_EQ(HexField(2.9f, -1.9f).q(), 2);
  EXPECT_EQ(ScreenCoordinate(1.5f, 2.0f).ToString(), "1.5,2");
}

TEST(HexGrid, Shapes) {
  EXPECT_EQ(HexGrid::HexagonalShape(0), (CubeList{C(0, 0, 0)}));
  EXPECT_EQ(HexGrid::HexagonalShape(1).size(), 7u);
  // 3 * 3 * 4 + 1 = 37 cells.
  EXPECT_EQ(HexGrid::HexagonalShape(3).size(), 37u);
  EXPECT_EQ(HexGrid::TriangularShape(1), (CubeList{C(0, 0, 0), C(0, -1, 1), C(1, -1, 0)}));
  CubeList trap = HexGrid::TrapezoidalShape(0, 2, 0, 1, HexGrid::OddQToCube);
  ASSERT_EQ(trap.size(), 6u);
  EXPECT_EQ(trap[1], HexGrid::OddQToCube(HexField(0, 1)));  // r inner
  EXPECT_EQ(HexGrid::TrapezoidalShape(2, 3, 1, 1, HexGrid::HexToCube).size(), 2u);  // minima honoured
}

TEST(HexGrid, OffsetConversionsRoundTrip) {
  using To = Cube (*)(const HexField&);
  using From = HexField (*)(const Cube&);
  std::pair<To, From> pairs[] = {{HexGrid::OddQToCube, HexGrid::CubeToOddQ},
                                 {HexGrid::EvenQToCube, HexGrid::CubeToEvenQ},
                                 {HexGrid::OddRToCube, HexGrid::CubeToOddR},
                                 {HexGrid::EvenRToCube, HexGrid::cubeToEvenR}};
  for (auto [to, from] : pairs) {
    // Covers odd and even lines on both sides of zero, so the parity term and the shift of
    // negative numbers are both exercised.
    for (int col = -3; col <= 3; ++col) {
      for (int row = -3; row <= 3; ++row) {
        Cube c = to(HexField(col, row));
        // Small whole numbers are exact in float, so no tolerance is needed.
        EXPECT_EQ(c.position.x + c.position.y + c.position.z, 0);
        HexField back = from(c);
        EXPECT_EQ(back.q(), col);
        EXPECT_EQ(back.r(), row);
      }
    }
  }
  EXPECT_EQ(HexGrid::HexToCube(HexField(2, -1)), C(2, -1, -1));
}

TEST(HexGrid, CentresCornersAndBounds) {
  HexGrid grid({C(0, 0, 0)});
  // One step along a row, which is sqrt(3) / 2 of the scale of 1.
  ScreenCoordinate h = grid.HexToCenter(C(1, -1, 0));
  EXPECT_NEAR(h.x(), 0.8660254f, 1e-6);
  EXPECT_NEAR(h.y(), 0, 1e-6);
  grid.orientation = HexGrid::Orientation::Vertical;
  // In the vertical layout it is the step in r that runs straight, along y.
  ScreenCoordinate v = grid.HexToCenter(C(0, -1, 1));
  EXPECT_NEAR(v.y(), 0.8660254f, 1e-6);
  auto corners = grid.PolygonVertices();
  EXPECT_NEAR(corners[0].x(), 0.5f, 1e-6);  // vertical: a corner at 0 degrees
  grid.orientation = HexGrid::Orientation::Horizontal;
  // Corner 2 stands at (2 * 2 - 1) * 30 = 90 degrees, half the scale from the centre.
  EXPECT_NEAR(grid.PolygonVertices()[2].y(), 0.5f, 1e-6);  // horizontal: a corner straight up
  auto b = HexGrid::BoundsOfPoints({ScreenCoordinate(2.0f, 3.0f)});
  // The box of the one point (2, 3) runs from the origin to that point.
  EXPECT_FLOAT_EQ(b.min().x, 0);
  EXPECT_FLOAT_EQ(b.max().y, 3);
  auto gb = grid.Bounds();
  // The only centre is the origin, so the grid's box is that of the cell itself.
  EXPECT_NEAR(gb.max().y, 0.5f, 1e-6);
}

}  // namespace
