#include "features/tooltips/source/UIDropInfoTabItem.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/widgets/frames/TooltipFrames.h"

engine::SceneObject* UIDropInfoTabItem::Build(engine::Transform* parent) {
  using F = TooltipFrames;
  engine::Button* button = F::Press("UIDropInfoTabItem", parent, {180, 64});
  engine::SceneObject* cell = button->sceneObject();
  const bool wasActive = cell->activeSelf();
  cell->SetActive(false);
  auto* tab = cell->AddComponent<UIDropInfoTabItem>();
  tab->_button = button;
  tab->_gameObjectActive = F::Picture("_gameObjectActive", cell->transform(), {176, 60})->sceneObject();
  tab->_textLabelActive = F::Label("_textLabelActive", tab->_gameObjectActive->transform(), {160, 40});
  tab->_gameObjectInactive = F::Picture("_gameObjectInactive", cell->transform(), {176, 60})->sceneObject();
  tab->_textLabelInactive = F::Label("_textLabelInactive", tab->_gameObjectInactive->transform(), {160, 40});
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
  TooltipFrames::SetText(_textLabelActive, tabName);
  TooltipFrames::SetText(_textLabelInactive, tabName);
  _onClickListener = std::move(callback);
  TooltipFrames::Show(_gameObjectActive, isSelected);
  TooltipFrames::Show(_gameObjectInactive, !isSelected);
}

bool UIDropInfoTabItem::IsSelected() const { return _gameObjectActive && _gameObjectActive->activeSelf(); }

void UIDropInfoTabItem::OnClickTabButton() {
  if (_onClickListener) _onClickListener();
}
