#pragma once

#include "engine/nav/NavGeometry.h"

// Known geometry for tests, benchmarks and the devserver, all flat at y = 0
// unless said:
// - two rooms, x 0..4 and x 6..10, z 0..10;
// - a bridge of area 2 (flag 2) between them, x 4..6, z 4..6;
// - a corridor along their far end, x 0..10, z 10..12;
// - an island x 0..4, z -6..-2, reached by an off-mesh link from (2, 0, 0.5)
//   to (2, 0, -2.5);
// - apart from the rest, a ramp x 12..22, z 0..4 rising from y 0 to y 2.
class NavSampleGeometry {
 public:
  static engine::NavGeometry Plaza();
  // Adds a flat or sloped rectangle from (x0, z0) to (x1, z1) whose height
  // goes from y0 at x0 to y1 at x1.
  static void AddRect(engine::NavGeometry& g, float x0, float z0, float x1, float z1, float y0, float y1, int area = 1);
};
