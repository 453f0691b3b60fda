/*
 * Stores an index list per sub-mesh and works out where each would lie if they were joined.
 * Changing the vertices leaves the bounds as they were until RecalculateBounds is called.
 */
#include "engine/render/Mesh.h"

namespace engine {

void Mesh::SetSubMeshCount(int count) { subMeshes_.resize(static_cast<std::size_t>(count < 0 ? 0 : count)); }

void Mesh::SetTriangles(const std::vector<int>& triangles, int subMesh, int baseVertex) {
  if (!Valid(subMesh)) return;
  subMeshes_[static_cast<std::size_t>(subMesh)] = SubMesh{triangles, baseVertex};
}

std::vector<int> Mesh::GetTriangles(int subMesh) const {
  return Valid(subMesh) ? subMeshes_[static_cast<std::size_t>(subMesh)].indices : std::vector<int>{};
}

// Sums the earlier sub-meshes on each call: with 6, 3 and 9 indices, sub-mesh 2 starts at 9.
int Mesh::GetIndexStart(int subMesh) const {
  if (!Valid(subMesh)) return 0;
  int start = 0;
  for (int i = 0; i < subMesh; ++i) start += static_cast<int>(subMeshes_[static_cast<std::size_t>(i)].indices.size());
  return start;
}

int Mesh::GetIndexCount(int subMesh) const {
  return Valid(subMesh) ? static_cast<int>(subMeshes_[static_cast<std::size_t>(subMesh)].indices.size()) : 0;
}

int Mesh::GetBaseVertex(int subMesh) const {
  return Valid(subMesh) ? subMeshes_[static_cast<std::size_t>(subMesh)].baseVertex : 0;
}

void Mesh::RecalculateBounds() {
  if (vertices_.empty()) {
    bounds_ = Bounds();
    return;
  }
  // Seeded with the first vertex so that the origin is not pulled into the box.
  bounds_ = Bounds(vertices_.front(), Vector3());
  for (const Vector3& v : vertices_) bounds_.Encapsulate(v);
}

}  // namespace engine
