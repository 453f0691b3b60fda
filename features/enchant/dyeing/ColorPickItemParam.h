#pragma once

#include <string>

#include "engine/math/Color.h"

// One entry of a dye part's colour list: 0 is the part's default colour,
// then the dye table's colours in order (the palette among them).
struct ColorPickItemParam {
  int index = 0;
  std::string hexColorCode;
  engine::Color setOnColor{0, 0, 0, 0};
  engine::Color targetColor{0, 0, 0, 0};
  int itemKey = 0;
  int itemCount = 0;
  bool isSetOnColor = false;
  bool isDefaultColor = false;
  bool isPaletteIcon = false;
};
