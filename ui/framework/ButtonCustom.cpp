/*
 * Switches a button between an active and an inactive look by toggling two objects and recolouring
 * lists of graphics and effects. State changes reach SetButtonState through DoStateTransition when
 * _isAutoActiveObject is set, and _colorType picks which lists are painted.
 */
#include "ui/framework/ButtonCustom.h"

#include "engine/core/SceneObject.h"

namespace {

template <class T>
void PaintGraphics(std::vector<ButtonCustom::Target<T>>& list, bool active) {
  // An entry whose target is empty or destroyed is skipped.
  for (auto& e : list)
    if (T* t = e.target.Get()) t->SetColor(active ? e.activeColor : e.inactiveColor);
}

template <class T>
void PaintEffects(std::vector<ButtonCustom::Target<T>>& list, bool active) {
  for (auto& e : list)
    if (T* t = e.target.Get()) t->SetEffectColor(active ? e.activeColor : e.inactiveColor);
}

}  // namespace

void ButtonCustom::DoStateTransition(SelectionState state, bool instant) {
  engine::Button::DoStateTransition(state, instant);
  if (!_isAutoActiveObject) return;
  // Only these two states change the look; in any other state the last one stays.
  if (state == SelectionState::Normal) SetButtonState(true);
  if (state == SelectionState::Disabled) SetButtonState(false);
}

void ButtonCustom::SetButtonState(bool isActive) {
  if (engine::SceneObject* o = _activeObject.Get()) o->SetActive(isActive);
  if (engine::SceneObject* o = _inactiveObject.Get()) o->SetActive(!isActive);
  // The objects above are switched even when colours are off.
  if (!_isUseColor) return;
  // TextAndImage sets both text and image, so the two groups are painted together; for rich labels
  // only the label colour is painted, with no outline or shadow.
  const bool text = _colorType == COLOR_TYPE::Text || _colorType == COLOR_TYPE::TextAndImage;
  const bool rich = _colorType == COLOR_TYPE::RichText || _colorType == COLOR_TYPE::RichTextAndImage;
  const bool image = _colorType == COLOR_TYPE::Image || _colorType == COLOR_TYPE::TextAndImage ||
                     _colorType == COLOR_TYPE::RichTextAndImage;
  if (text) {
    PaintGraphics(_targetTextList, isActive);
    PaintEffects(_targetTextOutlineList, isActive);
    PaintEffects(_targetTextShadowList, isActive);
  }
  if (rich) PaintGraphics(_targetRichTextLabelList, isActive);
  if (image) {
    PaintGraphics(_targetImageList, isActive);
    PaintEffects(_targetImageOutlineList, isActive);
    PaintEffects(_targetImageShadowList, isActive);
  }
}
