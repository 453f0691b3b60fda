/*
 * Converts hex cells between cube, axial and offset addresses, places them in the plane and builds
 * the cell lists of three shapes. Cube cells built here keep x + y + z = 0, so x and z carry the
 * whole address and y is derived from them. The offset conversions are inverse pairs, which differ
 * in the axis that is shifted and in how odd lines are rounded.
 */
#include "util/HexGrid.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

using engine::Vector3;

namespace {

int Trunc(float f) { return static_cast<int>(f); }

}  // namespace

ScreenCoordinate HexGrid::HexToCenter(const Cube& cube) const {
  double q = cube.position.x, r = cube.position.z, s = scale;
  // A row's cells stand 0.866 of the scale apart; each further row moves 0.75 of it in y and half
  // a cell in x. At scale 1, q = 0 and r = 1 give (0.433, 0.75).
  if (orientation == Orientation::Horizontal) return ScreenCoordinate(SQRT_3_2 * s * (q + r / 2), 0.75 * s * r);
  return ScreenCoordinate(0.75 * s * q, SQRT_3_2 * s * (r + q / 2));
}

std::vector<ScreenCoordinate> HexGrid::PolygonVertices() const {
  std::vector<ScreenCoordinate> corners;
  int h = orientation == Orientation::Horizontal ? 1 : 0;
  for (int i = 0; i < 6; ++i) {
    // Corners are 60 degrees apart, starting at -30 when horizontal and at 0 when vertical.
    double theta = (2 * i - h) * 30.0 * M_PI / 180.0;
    corners.emplace_back(scale / 2.0 * std::cos(theta), scale / 2.0 * std::sin(theta));
  }
  return corners;
}

engine::Bounds HexGrid::BoundsOfPoints(const std::vector<ScreenCoordinate>& points) {
  float minX = 0, maxX = 0, minY = 0, maxY = 0;
  for (const auto& p : points) {
    minX = std::min(minX, p.x());
    maxX = std::max(maxX, p.x());
    minY = std::min(minY, p.y());
    maxY = std::max(maxY, p.y());
  }
  return engine::Bounds(Vector3((minX + maxX) / 2, (minY + maxY) / 2, 0),
                        Vector3(maxX - minX, maxY - minY, 0));
}

engine::Bounds HexGrid::Bounds() const {
  engine::Bounds p = BoundsOfPoints(PolygonVertices());
  std::vector<ScreenCoordinate> centers;
  for (const Cube& c : hexes) centers.push_back(HexToCenter(c));
  engine::Bounds c = BoundsOfPoints(centers);
  // Adding the minima and the maxima widens the box of the centres by one cell's extent on each
  // side. Without cells the centres' box is a point at the origin, which leaves the box of a
  // single cell.
  Vector3 min = p.min() + c.min();
  Vector3 max = p.max() + c.max();
  return engine::Bounds((min + max) * 0.5f, max - min);
}

Cube HexGrid::HexToCube(const HexField& h) {
  int q = h.q(), r = h.r();
  return Cube(static_cast<float>(q), static_cast<float>(-q - r), static_cast<float>(r));
}

HexField HexGrid::CubeToHex(const Cube& c) {
  return HexField(static_cast<float>(Trunc(c.position.x)), static_cast<float>(Trunc(c.position.z)));
}

namespace {
Cube FromXZ(int x, int z) { return Cube(static_cast<float>(x), static_cast<float>(-x - z), static_cast<float>(z)); }
}  // namespace

Cube HexGrid::OddQToCube(const HexField& h) {
  int col = h.q(), row = h.r();
  // The shift rounds down for negative columns too, where / 2 would go toward zero: column -3
  // gives -2, so row 0 becomes z = 2.
  return FromXZ(col, row - (col >> 1));
}
HexField HexGrid::CubeToOddQ(const Cube& c) {
  int x = Trunc(c.position.x), z = Trunc(c.position.z);
  return HexField(x, z + (x >> 1));
}
Cube HexGrid::EvenQToCube(const HexField& h) {
  int col = h.q(), row = h.r();
  // Adding the parity bit rounds odd columns up: column 1 shifts by 1, where the odd-q form shifts
  // by 0.
  return FromXZ(col, row - ((col + (col & 1)) >> 1));
}
HexField HexGrid::CubeToEvenQ(const Cube& c) {
  int x = Trunc(c.position.x), z = Trunc(c.position.z);
  return HexField(x, z + ((x + (x & 1)) >> 1));
}
Cube HexGrid::OddRToCube(const HexField& h) {
  int col = h.q(), row = h.r();
  // Here the rows are shifted: row 3 takes 1 off the column, and z is the row itself.
  return FromXZ(col - (row >> 1), row);
}
HexField HexGrid::CubeToOddR(const Cube& c) {
  int x = Trunc(c.position.x), z = Trunc(c.position.z);
  return HexField(x + (z >> 1), z);
}
Cube HexGrid::EvenRToCube(const HexField& h) {
  int col = h.q(), row = h.r();
  return FromXZ(col - ((row + (row & 1)) >> 1), row);
}
HexField HexGrid::cubeToEvenR(const Cube& c) {
  int x = Trunc(c.position.x), z = Trunc(c.position.z);
  return HexField(x + ((z + (z & 1)) >> 1), z);
}

CubeList HexGrid::TrapezoidalShape(int minQ, int maxQ, int minR, int maxR, const ToCube& toCube) {
  CubeList cells;
  // Calling an empty std::function would throw, so no converter means no cells.
  if (!toCube) return cells;
  for (int q = minQ; q <= maxQ; ++q)
    for (int r = minR; r <= maxR; ++r) cells.push_back(toCube(HexField(q, r)));
  return cells;
}

CubeList HexGrid::TriangularShape(int size) {
  CubeList cells;
  // Line a holds a + 1 cells, (size + 1)(size + 2) / 2 in total: 3 for size 1. A negative size
  // gives none.
  for (int a = 0; a <= size; ++a)
    for (int b = 0; b <= a; ++b)
      cells.emplace_back(static_cast<float>(b), static_cast<float>(-a), static_cast<float>(a - b));
  return cells;
}

CubeList HexGrid::HexagonalShape(int size) {
  CubeList cells;
  // Keeps the cells whose third coordinate is within size as well. For size 1, only (1, 1) and
  // (-1, -1) of the nine pairs drop out, leaving 7.
  for (int a = -size; a <= size; ++a)
    for (int b = -size; b <= size; ++b)
      if (std::abs(a + b) <= size)
        cells.emplace_back(static_cast<float>(a), static_cast<float>(b), static_cast<float>(-a - b));
  return cells;
}
