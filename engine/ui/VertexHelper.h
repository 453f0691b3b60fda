#pragma once

#include <array>
#include <vector>

#include "engine/ui/UIVertex.h"

namespace engine {

// The mesh a graphic builds when it is rebuilt: vertices and triangles in the
// graphic's local space. Nothing draws it; mesh effects and tests read it.
class VertexHelper {
 public:
  void Clear();
  int currentVertCount() const { return static_cast<int>(vertices_.size()); }
  int currentIndexCount() const { return static_cast<int>(indices_.size()); }
  void AddVert(const UIVertex& v) { vertices_.push_back(v); }
  void AddVert(const Vector3& position, const Color& color, Vector2 uv0);
  void AddTriangle(int a, int b, int c);
  // Four vertices and the two triangles of a quad (0-1-2, 2-3-0).
  void AddUIVertexQuad(const std::array<UIVertex, 4>& quad);
  // Out-of-range indexes are ignored.
  void PopulateUIVertex(UIVertex& vertex, int index) const;
  void SetUIVertex(const UIVertex& vertex, int index);
  const std::vector<UIVertex>& vertices() const { return vertices_; }
  std::vector<UIVertex>& vertices() { return vertices_; }
  const std::vector<int>& indices() const { return indices_; }
  std::vector<int>& indices() { return indices_; }

 private:
  std::vector<UIVertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace engine
