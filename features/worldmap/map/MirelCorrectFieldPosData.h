#pragma once

#include "engine/math/Vector3.h"

// The offset of one tower floor's field, as its tower stage row gives it.
struct MirelCorrectFieldPosData {
  int towerKey = 0;
  int floor = 0;
  engine::Vector3 correctPos;
};
