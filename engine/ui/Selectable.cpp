/*
 * Reduces pointer, selection and interactability flags to one visual state and shows it on the
 * target graphic. The pointer and selection handlers update a flag and then call
 * EvaluateAndTransitionToSelectionState, which picks the state by priority and calls
 * DoStateTransition when it differs from the one shown. Clearing shown_ makes the next evaluation
 * show the state again, even if it is unchanged.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

void Selectable::Awake() {
  UIBehaviour::Awake();
  if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
}

void Selectable::SetInteractable(bool value) {
  if (value == interactable_) return;
  interactable_ = value;
  // The selection is given up only if the event system still points here, so another object's
  // selection is left alone. interactable_ is already false, so an evaluation made during the
  // deselection finds Disabled.
  if (!interactable_ && hasSelection_) {
    if (EventSystem* es = EventSystem::current(); es && es->currentSelectedObject() == sceneObject())
      es->SetSelectedObject(nullptr);
  }
  EvaluateAndTransitionToSelectionState();
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::AllowsInteraction(sceneObject()); }

void Selectable::SetTransition(Transition transition) {
  transition_ = transition;
  // The state may be the same, but it must be shown again through the new transition.
  shown_ = false;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::SetColors(const ColorBlock& colors) {
  colors_ = colors;
  shown_ = false;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::SetSpriteState(const SpriteState& state) {
  spriteState_ = state;
  shown_ = false;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
  targetGraphic_ = graphic;
  shown_ = false;
  EvaluateAndTransitionToSelectionState();
}

Image* Selectable::image() const { return dynamic_cast<Image*>(targetGraphic_.Get()); }

// The order of the tests is the priority. A selected control under the pointer shows Pressed while
// held, then Selected after release; Highlighted appears only without a selection.
Selectable::SelectionState Selectable::currentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pointerDown_) return SelectionState::Pressed;
  if (hasSelection_) return SelectionState::Selected;
  if (pointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::EvaluateAndTransitionToSelectionState() {
  // An inactive control leaves shown_ as it is; OnEnable clears it, so the state is shown once the
  // control is active.
  if (!IsActive()) return;
  const SelectionState state = currentSelectionState();
  if (shown_ && state == shownState_) return;
  // Recorded before the call, so an evaluation nested in an override of DoStateTransition stops at
  // the test above unless the state has changed again.
  shown_ = true;
  shownState_ = state;
  DoStateTransition(state, false);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
  Color tint = Color::White();
  Sprite* sprite = nullptr;
  const std::string* trigger = &animationTriggers_.normalTrigger;
  switch (state) {
    case SelectionState::Normal:
      tint = colors_.normalColor;
      break;
    case SelectionState::Highlighted:
      tint = colors_.highlightedColor;
      sprite = spriteState_.highlightedSprite.Get();
      trigger = &animationTriggers_.highlightedTrigger;
      break;
    case SelectionState::Pressed:
      tint = colors_.pressedColor;
      sprite = spriteState_.pressedSprite.Get();
      trigger = &animationTriggers_.pressedTrigger;
      break;
    case SelectionState::Selected:
      tint = colors_.selectedColor;
      sprite = spriteState_.selectedSprite.Get();
      trigger = &animationTriggers_.selectedTrigger;
      break;
    case SelectionState::Disabled:
      tint = colors_.disabledColor;
      sprite = spriteState_.disabledSprite.Get();
      trigger = &animationTriggers_.disabledTrigger;
      break;
  }
  switch (transition_) {
    case Transition::ColorTint:
      if (Graphic* g = targetGraphic_.Get())
        g->CrossFadeColor(tint * colors_.colorMultiplier, instant ? 0.0f : colors_.fadeDuration, true, true);
      break;
    case Transition::SpriteSwap:
      if (Image* img = image()) img->SetOverrideSprite(sprite);
      break;
    case Transition::Animation:
      lastTrigger_ = *trigger;
      break;
    case Transition::None:
      break;
  }
}

void Selectable::Select() {
  EventSystem* es = EventSystem::current();
  if (!es || es->alreadySelecting()) return;
  es->SetSelectedObject(sceneObject());
}

void Selectable::OnPointerEnter(PointerEventData&) {
  pointerInside_ = true;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerExit(PointerEventData&) {
  pointerInside_ = false;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  if (IsInteractable() && navigation_ != NavigationMode::None) Select();
  // Set even when the control is not interactable: it still shows Disabled, but turns to Pressed
  // if it is made interactable while the button is held.
  pointerDown_ = true;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  pointerDown_ = false;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnSelect(BaseEventData&) {
  hasSelection_ = true;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnDeselect(BaseEventData&) {
  hasSelection_ = false;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnEnable() {
  // OnDisable cleared the flag, so it is taken back from the event system, which may still have
  // this object selected.
  if (EventSystem* es = EventSystem::current(); es && es->currentSelectedObject() == sceneObject()) hasSelection_ = true;
  shown_ = false;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnDisable() {
  // Cleared here so that a press or hover from before does not show when the control is enabled
  // again.
  pointerInside_ = false;
  pointerDown_ = false;
  hasSelection_ = false;
  shown_ = false;
  if (transition_ == Transition::SpriteSwap) {
    if (Image* img = image()) img->SetOverrideSprite(nullptr);
  }
}

// IsInteractable reads the groups above, so the state can change while this control's own flags do
// not.
void Selectable::OnCanvasGroupChanged() { EvaluateAndTransitionToSelectionState(); }

}  // namespace engine
