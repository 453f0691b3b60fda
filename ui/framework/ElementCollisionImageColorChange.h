#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Core::UI::View::Element {

// Icons that change colour while a moving panel (the target) covers them.
class ElementCollisionImageColorChange : public engine::Behaviour {
 public:
  engine::Color normalColor = engine::Color::White();
  engine::Color changeColor = engine::Color::Black();
  std::vector<engine::Ref<engine::Graphic>> graphics;

  void SetTarget(engine::RectTransform* target);
  void PaintNormal();

 protected:
  void OnEnable() override { PaintNormal(); }
};

}  // namespace Core::UI::View::Element
