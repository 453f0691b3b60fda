/*
 * Registers its graphics and both colours with a component on the moving panel, which does the
 * covering test and calls back to PaintNormal when it is disabled.
 */
#include "ui/framework/ElementCollisionImageColorChange.h"

#include "engine/core/SceneObject.h"
#include "ui/framework/ElementCollisionImageColorChangeTarget.h"

namespace Core::UI::View::Element {

void ElementCollisionImageColorChange::PaintNormal() {
  for (const auto& ref : graphics)
    if (engine::Graphic* g = ref.Get()) g->SetColor(normalColor);
}

void ElementCollisionImageColorChange::SetTarget(engine::RectTransform* target) {
  if (!target) return;
  auto* component = target->sceneObject()->GetComponent<ElementCollisionImageColorChangeTarget>();
  if (!component) component = target->sceneObject()->AddComponent<ElementCollisionImageColorChangeTarget>();
  if (!component) return;
  // The callback holds a Ref and checks it, as the panel may call it after this element is gone.
  component->AddGraphics(graphics, normalColor, changeColor, [self = engine::Ref<ElementCollisionImageColorChange>(this)] {
    if (self) self->PaintNormal();
  });
}

}  // namespace Core::UI::View::Element
