#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "util/HexGrid.h"

// Lays out a hex grid of a shape and size, built at its first frame.
class HexMap : public engine::Behaviour {
 public:
  enum class GridShape { Trapeze = 0, Triangle = 1, Hexagonal = 2 };

  std::unique_ptr<HexGrid> grid;
  int size = 10;
  GridShape shape = GridShape::Hexagonal;

  // Builds the cells; keeps the orientation and scale of the grid it had.
  void Init();

 protected:
  void Start() override { Init(); }
};
