#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/BaseMeshEffect.h"

namespace engine {

// A copy of the graphic's mesh behind it, offset and tinted.
class Shadow : public BaseMeshEffect {
 public:
  const Color& effectColor() const { return effectColor_; }
  void SetEffectColor(const Color& color);
  Vector2 effectDistance() const { return effectDistance_; }
  void SetEffectDistance(Vector2 distance);
  bool useGraphicAlpha() const { return useGraphicAlpha_; }
  void SetUseGraphicAlpha(bool value);

  void ModifyMesh(VertexHelper& vh) override;

 protected:
  // Prepends a copy of the current vertices [start, end) moved by (x, y).
  void ApplyShadow(VertexHelper& vh, int start, int end, float x, float y);

 private:
  Color effectColor_{0.0f, 0.0f, 0.0f, 0.5f};
  Vector2 effectDistance_{1.0f, -1.0f};
  bool useGraphicAlpha_ = true;
};

}  // namespace engine
