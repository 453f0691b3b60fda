#pragma once

#include "engine/math/Color.h"
#include "engine/ui/BaseMeshEffect.h"

// A two-colour vertical gradient over the graphic of its object: the first
// colour at the top, the second at the bottom.
class UIGradient : public engine::BaseMeshEffect {
 public:
  const engine::Color& color1() const { return color1_; }
  const engine::Color& color2() const { return color2_; }
  void SetColor1(const engine::Color& color);
  void SetColor2(const engine::Color& color);
  void SetColors(const engine::Color& top, const engine::Color& bottom);

  void ModifyMesh(engine::VertexHelper& vh) override;

 private:
  engine::Color color1_ = engine::Color::White();
  engine::Color color2_ = engine::Color::White();
};
