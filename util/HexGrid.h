#pragma once

#include <functional>
#include <vector>

#include "engine/math/Bounds.h"
#include "util/Cube.h"
#include "util/HexField.h"
#include "util/ScreenCoordinate.h"

using CubeList = std::vector<Cube>;

// A hexagonal grid in the horizontal plane: its cells, orientation and
// scale (the corner-to-corner width of one cell), with the conversions
// between cube, axial and offset addresses and the shape builders.
class HexGrid {
 public:
  enum class Orientation { Horizontal = 0, Vertical = 1 };
  using ToCube = std::function<Cube(const HexField&)>;

  static constexpr double SQRT_3_2 = 0.8660254037844386;

  CubeList hexes;
  Orientation orientation = Orientation::Horizontal;
  float scale = 1.0f;

  explicit HexGrid(CubeList cells) : hexes(std::move(cells)) {}

  const CubeList& Hexes() const { return hexes; }
  ScreenCoordinate HexToCenter(const Cube& cube) const;
  // Six corners around the origin; add a centre for a cell's corners.
  std::vector<ScreenCoordinate> PolygonVertices() const;
  engine::Bounds Bounds() const;
  // Starts from 0, so the box always holds the origin.
  static engine::Bounds BoundsOfPoints(const std::vector<ScreenCoordinate>& points);

  static Cube HexToCube(const HexField& h);
  static HexField CubeToHex(const Cube& c);
  static Cube OddQToCube(const HexField& h);
  static HexField CubeToOddQ(const Cube& c);
  static Cube EvenQToCube(const HexField& h);
  static HexField CubeToEvenQ(const Cube& c);
  static Cube OddRToCube(const HexField& h);
  static HexField CubeToOddR(const Cube& c);
  static Cube EvenRToCube(const HexField& h);
  static HexField cubeToEvenR(const Cube& c);

  // Columns minQ .. maxQ and rows minR .. maxR, q outer, r inner. Counting
  // minQ + maxQ + 1 columns from minQ (and the same for rows) would add
  // cells past maxQ and maxR whenever a minimum is above 0.
  static CubeList TrapezoidalShape(int minQ, int maxQ, int minR, int maxR, const ToCube& toCube);
  static CubeList TriangularShape(int size);
  static CubeList HexagonalShape(int size);
};
