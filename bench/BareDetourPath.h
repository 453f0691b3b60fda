#pragma once

// The anchor of the path benchmarks: a path query straight on Detour
// (nearest polygons, path corridor, corners) on a mesh of a navigation
// mesh file's bytes, as the client's own path query makes it.
#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/nav/DetourNavMeshDll.h"
#include "engine/nav/NavMeshFile.h"

class BareDetourPath {
 public:
  explicit BareDetourPath(const std::vector<std::uint8_t>& file) {
    const int size = static_cast<int>(file.size() - engine::NavMeshFile::kHeaderBytes);
    auto* data = static_cast<unsigned char*>(dtAlloc(size, DT_ALLOC_PERM));
    std::memcpy(data, file.data() + engine::NavMeshFile::kHeaderBytes, static_cast<std::size_t>(size));
    mesh_ = dtAllocNavMesh();
    mesh_->init(data, size, DT_TILE_FREE_DATA);
    query_ = dtAllocNavMeshQuery();
    query_->init(mesh_, kPolys);
  }
  ~BareDetourPath() {
    dtFreeNavMeshQuery(query_);
    dtFreeNavMesh(mesh_);
  }
  BareDetourPath(const BareDetourPath&) = delete;
  BareDetourPath& operator=(const BareDetourPath&) = delete;

  // The corner count of the path from ends[0..2] to ends[3..5].
  int Corners(const float* ends) {
    dtPolyRef startRef = 0, endRef = 0;
    float s[3], e[3];
    query_->findNearestPoly(ends, kExtents, &filter_, &startRef, s);
    query_->findNearestPoly(ends + 3, kExtents, &filter_, &endRef, e);
    int npolys = 0, count = 0;
    query_->findPath(startRef, endRef, s, e, &filter_, polys_.data(), &npolys, kPolys);
    if (npolys > 0) {
      if (polys_[npolys - 1] != endRef) query_->closestPointOnPoly(polys_[npolys - 1], e, e, nullptr);
      query_->findStraightPath(s, e, polys_.data(), npolys, points_.data(), flags_.data(), refs_.data(), &count,
                               engine::kNavPathPointCapacity, 0);
    }
    return count;
  }

 private:
  static constexpr int kPolys = 4096;
  static constexpr float kExtents[3] = {2, 4, 2};
  dtNavMesh* mesh_ = nullptr;
  dtNavMeshQuery* query_ = nullptr;
  dtQueryFilter filter_;
  std::vector<dtPolyRef> polys_ = std::vector<dtPolyRef>(kPolys);
  std::vector<dtPolyRef> refs_ = std::vector<dtPolyRef>(engine::kNavPathPointCapacity);
  std::vector<float> points_ = std::vector<float>(3 * engine::kNavPathPointCapacity);
  std::vector<unsigned char> flags_ = std::vector<unsigned char>(engine::kNavPathPointCapacity);
};
