/*
 * Keeps a button's sprite and its children's alpha in step with its state. OnEnable gathers the
 * child images and texts, and DoStateTransition later applies the alpha to them before handing
 * over to the base button. Children added while the button is enabled are not picked up until the
 * next enable.
 */
#include "ui/framework/UIButton.h"

#include "engine/core/SceneObject.h"

void UIButton::OnEnable() {
  // Emptied first, so that enabling again rebuilds the lists and does not add duplicates.
  _childImages.clear();
  _childTexts.clear();
  for (engine::Image* image : sceneObject()->GetComponentsInChildren<engine::Image>(true))
    if (image->sceneObject() != sceneObject()) _childImages.emplace_back(image);
  for (engine::Text* text : sceneObject()->GetComponentsInChildren<engine::Text>(true)) _childTexts.emplace_back(text);
  // The sprite follows the interactable state (here and in
  // DoStateTransition), so a button enabled while not interactable shows
  // its disabled sprite.
  ApplyStateSprite(IsInteractable());
  engine::Button::OnEnable();
}

void UIButton::ApplyStateSprite(bool interactable) {
  // The swap needs both sprites; with either one unset the image keeps what it shows.
  if (!_normalBtnSprite || !_disableBtnSprite) return;
  if (engine::Image* target = image())
    target->SetSprite(interactable ? _normalBtnSprite.Get() : _disableBtnSprite.Get());
}

void UIButton::DoStateTransition(SelectionState state, bool instant) {
  ApplyStateSprite(state != SelectionState::Disabled);
  // States other than Normal and Disabled leave the children at their last alpha.
  if (transition() == Transition::ColorTint && _isColorTintChildAlpha &&
      (state == SelectionState::Normal || state == SelectionState::Disabled)) {
    const float alpha = state == SelectionState::Normal ? colors().normalColor.a : colors().disabledColor.a;
    auto apply = [alpha](engine::Graphic* g) {
      engine::Color c = g->color();
      // Only the alpha changes, so each child keeps its own colour.
      c.a = alpha;
      g->SetColor(c);
    };
    for (auto& ref : _childImages)
      if (engine::Image* i = ref.Get()) apply(i);
    for (auto& ref : _childTexts)
      if (engine::Text* t = ref.Get()) apply(t);
  }
  engine::Button::DoStateTransition(state, instant);
}
