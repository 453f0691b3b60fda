#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "features/worldmap/data/TTowerWorldMapCapsules.h"
#include "features/worldmap/data/TTowerWorldMapPortals.h"

// The layout of one map: its stage position, the centre of its capsules,
// its capsules and portals. Shared by the cache and its readers.
struct TTowerWorldMapdata {
  std::string suid;
  engine::Vector3 stagePos;
  engine::Vector3 centerPos;
  std::vector<TTowerWorldMapCapsules> worldMapCapsules;
  std::vector<TTowerWorldMapPortals> worldmapPortals;
};
