/*
 * Appends vertices and the triangle indices that refer to them, and gives checked access to single
 * vertices.
 */
#include "engine/ui/VertexHelper.h"

namespace engine {

void VertexHelper::Clear() {
  vertices_.clear();
  indices_.clear();
}

void VertexHelper::AddVert(const Vector3& position, const Color& color, Vector2 uv0) {
  vertices_.push_back(UIVertex{position, color, uv0});
}

void VertexHelper::AddTriangle(int a, int b, int c) {
  indices_.push_back(a);
  indices_.push_back(b);
  indices_.push_back(c);
}

// The start index is taken before the vertices are added: with 4 already present, the new indices
// are 4, 5, 6 and 6, 7, 4.
void VertexHelper::AddUIVertexQuad(const std::array<UIVertex, 4>& quad) {
  const int start = currentVertCount();
  for (const UIVertex& v : quad) vertices_.push_back(v);
  AddTriangle(start, start + 1, start + 2);
  AddTriangle(start + 2, start + 3, start);
}

// With an invalid index the caller's vertex keeps its previous contents.
void VertexHelper::PopulateUIVertex(UIVertex& vertex, int index) const {
  if (index >= 0 && index < currentVertCount()) vertex = vertices_[static_cast<std::size_t>(index)];
}

void VertexHelper::SetUIVertex(const UIVertex& vertex, int index) {
  if (index >= 0 && index < currentVertCount()) vertices_[static_cast<std::size_t>(index)] = vertex;
}

}  // namespace engine
