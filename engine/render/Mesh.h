#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"

namespace engine {

// Mesh data as the engine keeps it: vertices, triangles per sub-mesh and
// bounds. Nothing is uploaded or drawn; the numbers are real.
class Mesh : public Object {
 public:
  explicit Mesh(std::string name = {}) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  const std::vector<Vector3>& vertices() const { return vertices_; }
  void SetVertices(std::vector<Vector3> vertices) { vertices_ = std::move(vertices); }
  int vertexCount() const { return static_cast<int>(vertices_.size()); }

  int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
  // Grows or shrinks the list of sub-meshes (new ones are empty).
  void SetSubMeshCount(int count);
  // Triangles of one sub-mesh as vertex indices (three per triangle),
  // relative to its base vertex. Out-of-range sub-meshes are ignored.
  void SetTriangles(const std::vector<int>& triangles, int subMesh, int baseVertex = 0);
  std::vector<int> GetTriangles(int subMesh) const;
  // Where a sub-mesh starts in the index list of all sub-meshes in order,
  // how many indices it has, and its base vertex (0 for out of range).
  int GetIndexStart(int subMesh) const;
  int GetIndexCount(int subMesh) const;
  int GetBaseVertex(int subMesh) const;

  Bounds bounds() const { return bounds_; }
  void SetBounds(const Bounds& bounds) { bounds_ = bounds; }
  // The box around every vertex (empty at the origin without vertices).
  void RecalculateBounds();
  int bindposeCount = 0;

 private:
  struct SubMesh {
    std::vector<int> indices;
    int baseVertex = 0;
  };
  bool Valid(int subMesh) const { return subMesh >= 0 && subMesh < subMeshCount(); }

  std::string name_;
  std::vector<Vector3> vertices_;
  std::vector<SubMesh> subMeshes_;
  Bounds bounds_;
};

}  // namespace engine
