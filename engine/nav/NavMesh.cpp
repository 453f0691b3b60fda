/*
 * Loads a mesh file into a Detour mesh and answers path, walk, position and height queries on it.
 * Load reads the header, checks a copy of the tile, hands that copy to Detour and keeps the file's
 * query extents. A query first snaps its position to a polygon through Nearest, then works from
 * that polygon. Queries share one Detour query object and the scratch buffers, so the public
 * methods hold the mutex throughout; Nearest takes no lock and relies on its caller's.
 */
#include "engine/nav/NavMesh.h"

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <algorithm>
#include <cstring>

#include "engine/nav/NavMeshFile.h"
#include "engine/nav/NavTileCheck.h"

namespace engine {

namespace {
constexpr int kMaxPolys = 4096;
// The search's node pool. A search that runs out of nodes ends with a partial path, which FindPath
// handles like an unreachable end.
constexpr int kMaxNodes = 4096;
// Position and height queries look for the polygon straight above or below.
constexpr float kPointExtent = 0.01f;
}  // namespace

struct NavMesh::Detour {
  struct MeshFree {
    void operator()(dtNavMesh* m) const { dtFreeNavMesh(m); }
  };
  struct QueryFree {
    void operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }
  };

  std::unique_ptr<dtNavMesh, MeshFree> mesh;
  // Declared after the mesh so that it is destroyed first: the query keeps a plain pointer to the
  // mesh.
  std::unique_ptr<dtNavMeshQuery, QueryFree> query;
  dtQueryFilter pathFilter;  // with the exclude flags
  dtQueryFilter anyFilter;   // every polygon
  std::vector<dtPolyRef> polys = std::vector<dtPolyRef>(kMaxPolys);
  // Sized to kMaxPathPoints, which is why FindPath clamps maxPoints to it before Detour writes
  // here.
  std::vector<unsigned char> cornerFlags = std::vector<unsigned char>(kMaxPathPoints);
  std::vector<dtPolyRef> cornerRefs = std::vector<dtPolyRef>(kMaxPathPoints);
};

NavMesh::NavMesh() : detour_(std::make_unique<Detour>()) {}
NavMesh::~NavMesh() = default;

std::unique_ptr<NavMesh> NavMesh::Load(std::span<const std::uint8_t> bytes, std::string& error) {
  auto contents = NavMeshFile::Read(bytes, error);
  if (!contents) return nullptr;
  // Fits an int, as Read refuses input over 16 MiB. A header with an empty tile passes Read, so
  // the allocation below asks for at least one byte.
  const int size = static_cast<int>(contents->tile.size());
  // Detour keeps (and frees) a copy in its own, aligned memory.
  auto* data = static_cast<unsigned char*>(dtAlloc(std::max(size, 1), DT_ALLOC_PERM));
  if (!data) return (error = "out of memory"), nullptr;
  std::memcpy(data, contents->tile.data(), contents->tile.size());
  // Checks the very bytes Detour will use, so later changes to the caller's buffer do not matter.
  if (!NavTileCheck::Check(data, size, error)) {
    dtFree(data);
    return nullptr;
  }
  std::unique_ptr<NavMesh> nav(new NavMesh());
  nav->detour_->mesh.reset(dtAllocNavMesh());
  // With DT_TILE_FREE_DATA a successful init hands the data to the mesh. From then on it must not
  // be freed here, so the query failure below just lets `nav` go.
  if (!nav->detour_->mesh || dtStatusFailed(nav->detour_->mesh->init(data, size, DT_TILE_FREE_DATA))) {
    nav->detour_->mesh.reset();
    dtFree(data);  // a failed init leaves the data with us
    return (error = "Detour refused the tile"), nullptr;
  }
  nav->detour_->query.reset(dtAllocNavMeshQuery());
  if (!nav->detour_->query || dtStatusFailed(nav->detour_->query->init(nav->detour_->mesh.get(), kMaxNodes)))
    return (error = "no query for the mesh"), nullptr;
  std::copy(contents->queryExtents.begin(), contents->queryExtents.end(), nav->extents_);
  return nav;
}

// Callers pass a dtPolyRef as the std::uint32_t reference, which compiles only while Detour uses
// 32-bit references. Detour can succeed without finding a polygon, hence the extra test of
// `found`.
bool NavMesh::Nearest(const float* pos, const float* extents, const dtQueryFilter& filter, std::uint32_t& ref,
                      float* at, bool* over) const {
  dtPolyRef found = 0;
  bool isOver = false;
  if (dtStatusFailed(detour_->query->findNearestPoly(pos, extents, &filter, &found, at, &isOver)) || !found)
    return false;
  ref = found;
  if (over) *over = isOver;
  return true;
}

int NavMesh::FindPath(const float* start, const float* end, float* points, int* ext, int maxPoints) {
  std::lock_guard lock(mutex_);
  Detour& d = *detour_;
  maxPoints = std::clamp(maxPoints, 0, kMaxPathPoints);
  dtPolyRef startRef = 0, endRef = 0;
  float s[3], e[3];
  // Both ends are looked up with the path filter, so an end on an excluded polygon snaps to an
  // allowed one within the box, or gives no path.
  if (maxPoints == 0 || !Nearest(start, extents_, d.pathFilter, startRef, s) ||
      !Nearest(end, extents_, d.pathFilter, endRef, e))
    return 0;
  int npolys = 0;
  d.query->findPath(startRef, endRef, s, e, &d.pathFilter, d.polys.data(), &npolys, kMaxPolys);
  if (npolys <= 0) return 0;
  float target[3] = {e[0], e[1], e[2]};
  // A corridor that does not reach the end polygon is a partial path. The target moves to the
  // point of its last polygon closest to the end, so the corners stay on the corridor.
  if (d.polys[npolys - 1] != endRef) d.query->closestPointOnPoly(d.polys[npolys - 1], e, target, nullptr);
  int count = 0;
  d.query->findStraightPath(s, target, d.polys.data(), npolys, points, d.cornerFlags.data(), d.cornerRefs.data(),
                            &count, maxPoints, 0);
  for (int i = 0; i < count; ++i) ext[i] = (d.cornerFlags[i] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) ? 1 : 0;
  return count;
}

int NavMesh::RaycastPath(const float* start, const float* end, float* points, int* ext, int maxPoints) {
  std::lock_guard lock(mutex_);
  Detour& d = *detour_;
  maxPoints = std::clamp(maxPoints, 0, kMaxPathPoints);
  dtPolyRef startRef = 0;
  float s[3];
  if (maxPoints == 0 || !Nearest(start, extents_, d.pathFilter, startRef, s)) return 0;
  float t = 0.0f, hitNormal[3];
  int npolys = 0;
  if (dtStatusFailed(
          d.query->raycast(startRef, s, end, &d.pathFilter, &t, hitNormal, d.polys.data(), &npolys, kMaxPolys)))
    return 0;
  float reach[3];
  // Detour reports a t above 1 when nothing stops the walk. From z 2 towards z 30 with an edge at
  // z 11.7, t is 9.7 / 28, about 0.35, and x and z are interpolated by that share.
  float k = t > 1.0f ? 1.0f : t;
  for (int i = 0; i < 3; ++i) reach[i] = s[i] + (end[i] - s[i]) * k;
  dtPolyRef last = npolys > 0 ? d.polys[npolys - 1] : startRef;
  float h = reach[1];
  // The ray runs over x and z, so the interpolated y may be off the surface. If rounding puts the
  // point just outside the polygon, the closest point on it is taken.
  if (dtStatusSucceed(d.query->getPolyHeight(last, reach, &h)))
    reach[1] = h;
  else
    d.query->closestPointOnPoly(last, reach, reach, nullptr);
  std::copy(s, s + 3, points);
  ext[0] = 0;
  if (dtVdist(s, reach) <= 1e-6f || maxPoints < 2) return 1;
  std::copy(reach, reach + 3, points + 3);
  ext[1] = 0;
  return 2;
}

bool NavMesh::CheckPosition(const float* pos) {
  std::lock_guard lock(mutex_);
  // Narrow in x and z, so a polygon to the side is not picked up. The path filter is left out:
  // excluded areas still count as mesh.
  const float box[3] = {kPointExtent, extents_[1], kPointExtent};
  dtPolyRef ref = 0;
  float at[3];
  bool over = false;
  return Nearest(pos, box, detour_->anyFilter, ref, at, &over) && over;
}

bool NavMesh::PolyHeight(const float* pos, float& height) {
  std::lock_guard lock(mutex_);
  const float box[3] = {kPointExtent, extents_[1], kPointExtent};
  dtPolyRef ref = 0;
  float at[3];
  if (!Nearest(pos, box, detour_->anyFilter, ref, at)) return false;
  float h = 0.0f;
  if (dtStatusFailed(detour_->query->getPolyHeight(ref, pos, &h))) return false;
  height = h;
  return true;
}

void NavMesh::SetExcludeFlags(std::uint16_t flags) {
  std::lock_guard lock(mutex_);
  detour_->pathFilter.setExcludeFlags(flags);
}

std::uint16_t NavMesh::excludeFlags() const {
  std::lock_guard lock(mutex_);
  return detour_->pathFilter.getExcludeFlags();
}

}  // namespace engine
