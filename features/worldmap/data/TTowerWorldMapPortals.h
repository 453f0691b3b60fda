#pragma once

#include <string>

#include "engine/math/Vector3.h"

// One portal of a map's layout: where it stands in its capsule and where it
// leads.
struct TTowerWorldMapPortals {
  engine::Vector3 localPos;
  std::string from_cuid;
  int from_idx = 0;
  std::string dest_cuid;
  int dest_idx = 0;
  int portalType = 0;
};
