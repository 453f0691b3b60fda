/*
 * Builds the cells of the chosen shape and replaces the grid with a new one.
 */
#include "util/HexMap.h"

void HexMap::Init() {
  CubeList cells;
  switch (shape) {
    // Both ranges include their ends, so size 10 gives 11 * 11 = 121 cells.
    case GridShape::Trapeze: cells = HexGrid::TrapezoidalShape(0, size, 0, size, HexGrid::OddQToCube); break;
    case GridShape::Triangle: cells = HexGrid::TriangularShape(size); break;
    case GridShape::Hexagonal: cells = HexGrid::HexagonalShape(size); break;
  }
  auto next = std::make_unique<HexGrid>(std::move(cells));
  if (grid) {
    next->orientation = grid->orientation;
    next->scale = grid->scale;
  }
  grid = std::move(next);
}
