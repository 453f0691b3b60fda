/*
 * Builds and drives one tab cell, made of two stacked looks that carry the same label. SetData
 * shows one look, hides the other and stores the click callback, which the button's lasting
 * listener calls.
 */
#include "features/tooltips/source/UIDropInfoTabItem.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/UiParts.h"

engine::SceneObject* UIDropInfoTabItem::Build(engine::Transform* parent) {
  engine::Button* button = UiParts::ShadedButton(parent, "UIDropInfoTabItem", {180, 64});
  engine::SceneObject* cell = button->sceneObject();
  const bool wasActive = cell->activeSelf();
  // Off until the fields are filled, because Awake reads _button once to add the listener.
  cell->SetActive(false);
  auto* tab = cell->AddComponent<UIDropInfoTabItem>();
  tab->_button = button;
  tab->_gameObjectActive = UiParts::Image(cell->transform(), "_gameObjectActive", {176, 60})->sceneObject();
  tab->_textLabelActive = UiParts::MarkupLabel(tab->_gameObjectActive->transform(), "_textLabelActive", {160, 40});
  tab->_gameObjectInactive = UiParts::Image(cell->transform(), "_gameObjectInactive", {176, 60})->sceneObject();
  tab->_textLabelInactive = UiParts::MarkupLabel(tab->_gameObjectInactive->transform(), "_textLabelInactive",
                                                 {160, 40});
  cell->SetActive(wasActive);
  return cell;
}

void UIDropInfoTabItem::Awake() {
  engine::Ref<UIDropInfoTabItem> self(this);
  if (engine::Button* button = _button.Get())
    button->onClick.Add([self] {
      if (self) self->OnClickTabButton();
    });
}

void UIDropInfoTabItem::SetData(bool isSelected, const std::string& tabName, std::function<void()> callback) {
  UiParts::SetText(_textLabelActive, tabName);
  UiParts::SetText(_textLabelInactive, tabName);
  // The listener added in Awake reads this at click time, so a reused cell needs no new listener,
  // just a new callback.
  _onClickListener = std::move(callback);
  UiParts::Show(_gameObjectActive, isSelected);
  UiParts::Show(_gameObjectInactive, !isSelected);
}

// No separate flag is kept: the selected look being switched on is the state itself.
bool UIDropInfoTabItem::IsSelected() const { return _gameObjectActive && _gameObjectActive->activeSelf(); }

void UIDropInfoTabItem::OnClickTabButton() {
  if (_onClickListener) _onClickListener();
}
