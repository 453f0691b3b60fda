#include "features/dungeons/instant/UIInstantDungeonSelectItem.h"

#include "core/playfx/MirelIconCache.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "features/dungeons/ui/parts/DungeonLook.h"
#include "ui/framework/UiParts.h"

engine::SceneObject* UIInstantDungeonSelectItem::Build(engine::Transform* parent) {
  engine::SceneObject* cell = UiParts::Rect(parent, "UIInstantDungeonSelectItem", {320, 64}, {0, 0});
  auto* item = cell->AddComponent<UIInstantDungeonSelectItem>();
  engine::Transform* t = cell->transform();
  item->_button = UiParts::Button(t, "_button", {320, 64}, {0, 0}, DungeonLook::kPanel);
  item->_parentObject = UiParts::Rect(t, "_parentObject", {320, 64}, {0, 0});
  engine::Transform* p = item->_parentObject->transform();
  item->_parentSelect = UiParts::Panel(p, "_parentSelect", {320, 64}, {0, 0}, DungeonLook::kPanel)->sceneObject();
  item->_parentText = UiParts::RichLabel(p, "_parentText", {240, 60}, {10, 0}, 24);
  item->_arrowGroup = UiParts::Rect(p, "_arrowGroup", {30, 30}, {140, 0});
  item->_arrowOpen = UiParts::Panel(item->_arrowGroup->transform(), "_arrowOpen", {20, 20}, {0, 0}, DungeonLook::kPanel)
                         ->sceneObject();
  item->_childObject = UiParts::Rect(t, "_childObject", {320, 64}, {0, 0});
  engine::Transform* c = item->_childObject->transform();
  item->_childSelect = UiParts::Panel(c, "_childSelect", {320, 4}, {0, -30}, DungeonLook::kPanel)->sceneObject();
  item->_childText = UiParts::RichLabel(c, "_childText", {220, 60}, {30, 0}, 20);
  item->_icon = UiParts::Panel(t, "_icon", {44, 32}, {-130, 0}, DungeonLook::kPanel);
  item->_lockIcon = UiParts::Panel(t, "_lockIcon", {24, 24}, {120, 0}, DungeonLook::kPanel)->sceneObject();
  item->_noticeIcon = UiParts::Panel(t, "_noticeIcon", {14, 14}, {150, 24}, DungeonLook::kPanel)->sceneObject();
  return cell;
}

void UIInstantDungeonSelectItem::Awake() {
  if (_isInit) return;
  _isInit = true;
  engine::Ref<UIInstantDungeonSelectItem> self(this);
  if (_button) _button->onClick.Add([self] {
    if (UIInstantDungeonSelectItem* item = self.Get()) item->Click();
  });
}

void UIInstantDungeonSelectItem::Click() {
  // The action may redraw the list and re-bind this cell.
  const std::function<void()> action = _onClick;
  if (action) action();
}

void UIInstantDungeonSelectItem::SetParentItem(const std::string& name, std::function<void()> onClick) {
  Awake();
  _name = name;
  _onClick = std::move(onClick);
  if (_parentObject) _parentObject->SetActive(true);
  if (_childObject) _childObject->SetActive(false);
  if (_parentText) _parentText->SetText(name);
  if (_icon) _icon->sceneObject()->SetActive(false);
}

void UIInstantDungeonSelectItem::SetParentArrow(bool expanded) {
  ShowArrowGroup(true);
  if (_arrowOpen) _arrowOpen->SetActive(expanded);
}

void UIInstantDungeonSelectItem::SetParentSelectItem(bool selected) {
  if (_parentSelect) _parentSelect->SetActive(selected);
}

void UIInstantDungeonSelectItem::SetChildItem(const std::string& name, std::function<void()> onClick) {
  Awake();
  _name = name;
  _onClick = std::move(onClick);
  if (_parentObject) _parentObject->SetActive(false);
  if (_childObject) _childObject->SetActive(true);
  if (_childText) _childText->SetText(name);
}

void UIInstantDungeonSelectItem::SetChildSelectItem(bool selected) {
  if (_childSelect) _childSelect->SetActive(selected);
}

void UIInstantDungeonSelectItem::SetDifficultyIcon(int level) {
  if (!_icon) return;
  _icon->sceneObject()->SetActive(true);
  _icon->SetSprite(MirelIconCache::GetDungeonDifficultyIcon(level));
}

void UIInstantDungeonSelectItem::SetDailyIcon(int viewListGroup) {
  if (!_icon) return;
  _icon->sceneObject()->SetActive(true);
  _icon->SetSprite(MirelIconCache::GetDungeonDailyIcon(viewListGroup));
}

void UIInstantDungeonSelectItem::SetLockIcon(bool show) {
  if (_lockIcon) _lockIcon->SetActive(show);
}

void UIInstantDungeonSelectItem::SetNoticeIcon(bool show) {
  if (_noticeIcon) _noticeIcon->SetActive(show);
}

void UIInstantDungeonSelectItem::ShowArrowGroup(bool show) {
  if (_arrowGroup) _arrowGroup->SetActive(show);
}

bool UIInstantDungeonSelectItem::IsParentShown() const { return _parentObject && _parentObject->activeSelf(); }
