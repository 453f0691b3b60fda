/*
 * Recolours the vertices of a mesh by their height between its lowest and highest point, and asks
 * for a refresh whenever a colour changes.
 */
#include "ui/hud/target/UIGradient.h"

#include <algorithm>

#include "engine/ui/UIVertex.h"
#include "engine/ui/VertexHelper.h"

void UIGradient::SetColor1(const engine::Color& color) {
  color1_ = color;
  Refresh();
}

void UIGradient::SetColor2(const engine::Color& color) {
  color2_ = color;
  Refresh();
}

void UIGradient::SetColors(const engine::Color& top, const engine::Color& bottom) {
  color1_ = top;
  color2_ = bottom;
  Refresh();
}

void UIGradient::ModifyMesh(engine::VertexHelper& vh) {
  if (!IsActive()) return;
  const int n = vh.currentVertCount();
  if (n == 0) return;
  engine::UIVertex v;
  float bottom = 0.0f;
  float top = 0.0f;
  for (int i = 0; i < n; ++i) {
    vh.PopulateUIVertex(v, i);
    bottom = i == 0 ? v.position.y : std::min(bottom, v.position.y);
    top = i == 0 ? v.position.y : std::max(top, v.position.y);
  }
  const float height = top - bottom;
  for (int i = 0; i < n; ++i) {
    vh.PopulateUIVertex(v, i);
    // With y from 0 to 40, a vertex at 10 gets t = 0.25, a quarter of the first colour. A flat
    // mesh has no height to divide by and takes the first colour whole.
    const float t = height > 0.0f ? (v.position.y - bottom) / height : 1.0f;
    v.color = engine::Color::Lerp(color2_, color1_, t);
    vh.SetUIVertex(v, i);
  }
}
