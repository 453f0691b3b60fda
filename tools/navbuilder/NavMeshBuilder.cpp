/*
 * Runs the Recast pipeline over a triangle list and packs the result as one Detour tile in the
 * engine's file format. Build checks the input, ConfigOf turns world sizes into cell counts, and
 * each stage feeds the next: heightfield, compact heightfield, regions, contours, polygons, detail
 * mesh. A triangle's area number is carried through to the polygons, where it also decides their
 * flag. A stage that fails sets the error and returns nothing, and the owning pointers free what
 * exists by then.
 */
#include "tools/navbuilder/NavMeshBuilder.h"

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <cmath>
#include <memory>
#include <span>

#include "engine/nav/NavMeshFile.h"

namespace {

// Recast objects come from its own allocator, so each of these deleters calls the matching rcFree
// function; a plain delete would not fit.
struct HeightfieldFree {
  void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactFree {
  void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct ContourFree {
  void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct PolyMeshFree {
  void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};
struct DetailFree {
  void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};

// Height and radius round up and climb rounds down, so rounding never lets the agent through where
// its real size would not go. With cells of 0.1 by 0.05, a radius of 0.35 becomes 4 cells and a
// climb of 0.42 becomes 8.
rcConfig ConfigOf(const engine::NavGeometry& g, const NavBuildSettings& s) {
  rcConfig cfg{};
  cfg.cs = s.cellSize;
  cfg.ch = s.cellHeight;
  cfg.walkableSlopeAngle = s.agentMaxSlope;
  cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
  cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / cfg.ch));
  cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
  cfg.maxEdgeLen = static_cast<int>(s.maxEdgeLength / cfg.cs);
  cfg.maxSimplificationError = s.maxSimplificationError;
  // The settings give a region's side and Recast wants its area in cells: the defaults 2 and 10
  // become 4 and 100.
  cfg.minRegionArea = static_cast<int>(s.minRegionSize * s.minRegionSize);
  cfg.mergeRegionArea = static_cast<int>(s.mergeRegionSize * s.mergeRegionSize);
  cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
  // A distance below 0.9 of a cell becomes 0, which turns the extra height sampling off. The
  // default 0.6 is well above 0.09 and stays.
  cfg.detailSampleDist = s.detailSampleDistance < 0.9f * cfg.cs ? 0.0f : s.detailSampleDistance;
  cfg.detailSampleMaxError = s.detailSampleMaxError;
  // The bounds cover all vertices, including those no triangle uses, and must be known before the
  // grid size is worked out from them.
  rcCalcBounds(g.vertices.data(), g.vertexCount(), cfg.bmin, cfg.bmax);
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
  return cfg;
}

bool SettingsSound(const NavBuildSettings& s, std::string& error) {
  // Written as !(v > 0) so that NaN is refused too; infinity needs the second test.
  for (float v : {s.cellSize, s.cellHeight, s.agentHeight, s.maxEdgeLength, s.maxSimplificationError})
    if (!(v > 0.0f) || !std::isfinite(v)) return (error = "sizes must be positive"), false;
  if (s.agentRadius < 0.0f || s.agentMaxClimb < 0.0f || !(s.agentMaxSlope > 0.0f && s.agentMaxSlope < 90.0f))
    return (error = "bad agent settings"), false;
  for (float e : s.queryExtents)
    if (!(e > 0.0f)) return (error = "query extents must be positive"), false;
  return true;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> NavMeshBuilder::Build(const engine::NavGeometry& g, const NavBuildSettings& s,
                                                               std::string& error) {
  // Must come before ConfigOf, which divides by the cell sizes.
  if (!SettingsSound(s, error)) return std::nullopt;
  const int nt = static_cast<int>(g.triangles.size() / 3);
  if (nt == 0 || g.areas.size() != static_cast<std::size_t>(nt)) return (error = "no triangles"), std::nullopt;
  // Recast indexes the vertex array with these numbers unchecked, so a bad one has to stop here.
  for (int index : g.triangles)
    if (index < 0 || index >= g.vertexCount()) return (error = "a triangle names a missing vertex"), std::nullopt;
  rcConfig cfg = ConfigOf(g, s);
  // The limit is 67,108,864 grid columns, for example 8192 by 8192, which at a cell size of 0.1 is
  // about 819 units a side.
  if (cfg.width <= 0 || cfg.height <= 0 || static_cast<long>(cfg.width) * cfg.height > 64L * 1024 * 1024)
    return (error = "the geometry is too large for the cell size"), std::nullopt;

  rcContext ctx(false);
  std::unique_ptr<rcHeightfield, HeightfieldFree> solid(rcAllocHeightfield());
  if (!rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
    return (error = "no heightfield"), std::nullopt;
  // Walkable triangles keep their own area; the rest are not walkable.
  std::vector<unsigned char> areas(nt, 0);
  rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, g.vertices.data(), g.vertexCount(), g.triangles.data(), nt,
                          areas.data());
  // Has to follow the slope test, which writes the same mark on each triangle that passes. A flat
  // triangle of area 2 goes from 0 to the mark to 2, while a steep one stays 0.
  for (int i = 0; i < nt; ++i)
    if (areas[i]) areas[i] = static_cast<unsigned char>(g.areas[i]);
  if (!rcRasterizeTriangles(&ctx, g.vertices.data(), g.vertexCount(), g.triangles.data(), areas.data(), nt, *solid,
                            cfg.walkableClimb))
    return (error = "rasterising failed"), std::nullopt;
  // The order counts: the first filter makes low obstacles walkable again and would undo the ledge
  // filter if it ran after it. All three must finish before the compact heightfield is built from
  // these spans.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

  std::unique_ptr<rcCompactHeightfield, CompactFree> chf(rcAllocCompactHeightfield());
  // The chain runs left to right and stops at the first failure. Erosion comes first so that
  // regions keep the agent's radius away from walls, and the region step reads the distance field.
  // The 0 is the border size, as a single tile has no neighbours.
  if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf) ||
      !rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) || !rcBuildDistanceField(&ctx, *chf) ||
      !rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea))
    return (error = "no regions"), std::nullopt;
  std::unique_ptr<rcContourSet, ContourFree> contours(rcAllocContourSet());
  if (!rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours))
    return (error = "no contours"), std::nullopt;
  std::unique_ptr<rcPolyMesh, PolyMeshFree> pmesh(rcAllocPolyMesh());
  if (!rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *pmesh)) return (error = "no polygons"), std::nullopt;
  std::unique_ptr<rcPolyMeshDetail, DetailFree> dmesh(rcAllocPolyMeshDetail());
  if (!rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh))
    return (error = "no detail mesh"), std::nullopt;
  // Geometry with no walkable surface gets through the stages above with empty results, so it is
  // caught here.
  if (pmesh->npolys == 0) return (error = "nothing is walkable"), std::nullopt;
  // Area n gets bit n - 1: area 1 gives 1, area 2 gives 2, area 3 gives 4. Flags have 16 bits,
  // hence the limit of 16; any other area gets no flag, and a query filter's include mask cannot
  // match it.
  for (int i = 0; i < pmesh->npolys; ++i)
    pmesh->flags[i] = pmesh->areas[i] >= 1 && pmesh->areas[i] <= 16 ? 1u << (pmesh->areas[i] - 1) : 0;

  // Detour takes the links as parallel arrays indexed by link, with six floats per link in
  // linkVerts: the start, then the end.
  std::vector<float> linkVerts, linkRadii;
  std::vector<unsigned short> linkFlags;
  std::vector<unsigned char> linkAreas, linkDirs;
  std::vector<unsigned int> linkIds;
  for (const auto& link : g.links) {
    linkVerts.insert(linkVerts.end(), link.from, link.from + 3);
    linkVerts.insert(linkVerts.end(), link.to, link.to + 3);
    linkRadii.push_back(link.radius);
    linkFlags.push_back(static_cast<unsigned short>(1u << (link.area - 1)));
    linkAreas.push_back(static_cast<unsigned char>(link.area));
    linkDirs.push_back(link.bidirectional ? DT_OFFMESH_CON_BIDIR : 0);
    // The size before the push is the link's index in g.links, so the id leads back to it.
    linkIds.push_back(static_cast<unsigned int>(linkIds.size()));
  }

  // The params only borrow these pointers, so the meshes and link arrays must stay alive until the
  // tile has been created.
  dtNavMeshCreateParams params{};
  params.verts = pmesh->verts;
  params.vertCount = pmesh->nverts;
  params.polys = pmesh->polys;
  params.polyAreas = pmesh->areas;
  params.polyFlags = pmesh->flags;
  params.polyCount = pmesh->npolys;
  params.nvp = pmesh->nvp;
  params.detailMeshes = dmesh->meshes;
  params.detailVerts = dmesh->verts;
  params.detailVertsCount = dmesh->nverts;
  params.detailTris = dmesh->tris;
  params.detailTriCount = dmesh->ntris;
  params.offMeshConVerts = linkVerts.data();
  params.offMeshConRad = linkRadii.data();
  params.offMeshConFlags = linkFlags.data();
  params.offMeshConAreas = linkAreas.data();
  params.offMeshConDir = linkDirs.data();
  params.offMeshConUserID = linkIds.data();
  params.offMeshConCount = static_cast<int>(g.links.size());
  // These three are in world units, unlike the cell counts of the same names in cfg.
  params.walkableHeight = s.agentHeight;
  params.walkableRadius = s.agentRadius;
  params.walkableClimb = s.agentMaxClimb;
  // Polygon vertices are stored as cell steps from the polygon mesh's own minimum corner, so the
  // bounds must come from there.
  rcVcopy(params.bmin, pmesh->bmin);
  rcVcopy(params.bmax, pmesh->bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;
  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&params, &data, &size)) return (error = "Detour could not make the tile"), std::nullopt;
  std::vector<std::uint8_t> file =
      engine::NavMeshFile::Write(s.queryExtents, std::span<const std::uint8_t>(data, static_cast<std::size_t>(size)));
  // The tile belongs to Detour's allocator and is released once Write has put its bytes into the
  // returned vector.
  dtFree(data);
  return file;
}
