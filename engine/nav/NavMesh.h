#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace engine {

// One loaded navigation mesh (Detour) and its query state. Positions are in
// the mesh's own frame, three floats each. Queries may come from any thread;
// one mesh answers one at a time.
class NavMesh {
 public:
  // The corner points of a path are capped at this many.
  static constexpr int kMaxPathPoints = 2048;

  // The mesh of a file's bytes (see NavMeshFile), or null with the reason.
  // The bytes are copied and checked before Detour reads them.
  static std::unique_ptr<NavMesh> Load(std::span<const std::uint8_t> bytes, std::string& error);
  ~NavMesh();
  NavMesh(const NavMesh&) = delete;
  NavMesh& operator=(const NavMesh&) = delete;

  // The corners of the shortest path from the polygon nearest `start` to
  // the one nearest `end` (or as near as it gets when `end` cannot be
  // reached), at most `maxPoints` of them, into points (x, y, z each) and
  // ext (1 where an off-mesh link starts, else 0). Returns the count, 0 when
  // either end has no polygon near it.
  int FindPath(const float* start, const float* end, float* points, int* ext, int maxPoints);
  // A straight walk on the mesh from `start` towards `end` (over x and z):
  // the start and where the walk ends, at `end` or where the mesh's edge
  // stops it, each at the mesh's height there (one point when the walk
  // cannot leave the start). Returns the count (0 to 2).
  int RaycastPath(const float* start, const float* end, float* points, int* ext, int maxPoints);
  // Whether the position lies over a polygon, within the mesh's vertical
  // query extent.
  bool CheckPosition(const float* pos);
  // The height of the polygon under (or over) the position; false and
  // `height` untouched when there is none.
  bool PolyHeight(const float* pos, float& height);
  // Path queries from now on avoid polygons with any of these flags.
  void SetExcludeFlags(std::uint16_t flags);
  std::uint16_t excludeFlags() const;

 private:
  NavMesh();
  bool Nearest(const float* pos, const float* extents, const dtQueryFilter& filter, std::uint32_t& ref, float* at,
               bool* over = nullptr) const;

  struct Detour;
  std::unique_ptr<Detour> detour_;
  float extents_[3] = {};
  mutable std::mutex mutex_;
};

}  // namespace engine
