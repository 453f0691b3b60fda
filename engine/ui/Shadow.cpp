/*
 * Makes a shadow by putting an offset, tinted copy of the mesh's vertices and triangles ahead of
 * the originals in the vertex and index lists. ModifyMesh covers the whole mesh, and the setters
 * call Refresh after storing a value.
 */
#include "engine/ui/Shadow.h"

#include <vector>

#include "engine/ui/VertexHelper.h"

namespace engine {

void Shadow::SetEffectColor(const Color& color) {
  effectColor_ = color;
  Refresh();
}

void Shadow::SetEffectDistance(Vector2 distance) {
  effectDistance_ = distance;
  Refresh();
}

void Shadow::SetUseGraphicAlpha(bool value) {
  useGraphicAlpha_ = value;
  Refresh();
}

void Shadow::ApplyShadow(VertexHelper& vh, int start, int end, float x, float y) {
  const std::vector<UIVertex> source(vh.vertices().begin() + start, vh.vertices().begin() + end);
  VertexHelper copy;
  for (UIVertex v : source) {
    v.position.x += x;
    v.position.y += y;
    Color c = effectColor_;
    // The alphas multiply: an effect alpha of 0.5 on a vertex at 0.5 gives 0.25.
    if (useGraphicAlpha_) c.a *= v.color.a;
    v.color = c;
    copy.AddVert(v);
  }
  // The copies go first so that they lie below the original triangles.
  const int added = copy.currentVertCount();
  std::vector<int> indices;
  const std::vector<int>& old = vh.indices();
  // The copies start at index 0, so start is subtracted; triangles reaching outside the range get
  // no copy.
  for (std::size_t i = 0; i + 2 < old.size(); i += 3) {
    const int a = old[i], b = old[i + 1], c = old[i + 2];
    if (a >= start && a < end && b >= start && b < end && c >= start && c < end) {
      indices.insert(indices.end(), {a - start, b - start, c - start});
    }
  }
  // The originals now follow the copies: with 4 added, triangle 0, 1, 2 becomes 4, 5, 6.
  for (int idx : old) indices.push_back(idx + added);
  std::vector<UIVertex> merged = copy.vertices();
  merged.insert(merged.end(), vh.vertices().begin(), vh.vertices().end());
  vh.vertices() = std::move(merged);
  vh.indices() = std::move(indices);
}

void Shadow::ModifyMesh(VertexHelper& vh) {
  if (!IsActive()) return;
  ApplyShadow(vh, 0, vh.currentVertCount(), effectDistance_.x, effectDistance_.y);
}

}  // namespace engine
