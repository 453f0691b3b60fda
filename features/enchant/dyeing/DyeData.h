#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"

// One colour of the dye table: its HTML code ("default" for the row that
// takes a dye off again, "rainbow" for the free palette) and the dye item
// one part change costs. The table is read once per run.
struct DyeData {
  int key = 0;
  std::string hexColorCode;
  engine::Color color{0, 0, 0, 0};
  int needItemKey = 0;
  int needItemCount = 0;

  static constexpr const char* kDefaultCode = "default";
  static constexpr const char* kPaletteCode = "rainbow";

  // Every dye row in table order, read on first use.
  static const std::vector<DyeData>& Cached();
  static bool IsCached();
  // Forgets the table, so that the next use reads it again.
  static void ReleaseCache();
};
