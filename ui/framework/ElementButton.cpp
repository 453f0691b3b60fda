/*
 * Picks the colour of the new state from the button's colour block and fades the graphics listed
 * by the ElementButtonTargetGraphics component on the same object towards it.
 */
#include "ui/framework/ElementButton.h"

#include "engine/core/SceneObject.h"

namespace Core::UI::View::Element {

void ElementButton::DoStateTransition(SelectionState state, bool instant) {
  const engine::ColorBlock& block = colors();
  engine::Color colour = engine::Color::White();
  switch (state) {
    case SelectionState::Normal: colour = block.normalColor; break;
    case SelectionState::Highlighted: colour = block.highlightedColor; break;
    case SelectionState::Pressed: colour = block.pressedColor; break;
    case SelectionState::Selected: colour = block.selectedColor; break;
    case SelectionState::Disabled: colour = block.disabledColor; break;
  }
  // The flag tells "not searched yet" from "searched and found none", so a button without the
  // component does not search again at every state change.
  if (!_lookedUp) {
    _lookedUp = true;
    _targets = sceneObject()->GetComponent<ElementButtonTargetGraphics>();
  }
  ElementButtonTargetGraphics* targets = _targets.Get();
  if (!targets || !sceneObject()->activeInHierarchy()) return;
  const float duration = instant ? 0.0f : block.fadeDuration;
  for (const auto& ref : targets->graphics)
    if (engine::Graphic* g = ref.Get()) g->CrossFadeColor(colour, duration, true, false, true);
}

}  // namespace Core::UI::View::Element
