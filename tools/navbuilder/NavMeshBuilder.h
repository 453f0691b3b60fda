#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/navbuilder/NavBuildSettings.h"
#include "engine/nav/NavGeometry.h"

// Builds a navigation mesh file (engine/nav/NavMeshFile) from geometry with
// Recast: walkable triangles are voxelised, filtered for the agent's height,
// climb and radius, split into regions and turned into polygons, one Detour
// tile for the whole geometry.
class NavMeshBuilder {
 public:
  static std::optional<std::vector<std::uint8_t>> Build(const engine::NavGeometry& geometry, const NavBuildSettings& settings,
                                                        std::string& error);
};
