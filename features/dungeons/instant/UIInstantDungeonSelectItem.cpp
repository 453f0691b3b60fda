/*
 * Builds and drives a list cell that has two forms, a group header and a dungeon row, both laid
 * over one shared button. Build creates the parts while the cell is inactive and then activates
 * it, and Awake connects the button to Click. SetParentItem or SetChildItem picks the form and
 * replaces the stored name and click action, so a cell can be bound again for another entry. The
 * remaining setters switch single parts or change an icon's sprite and leave the name and action
 * alone.
 */
#include "features/dungeons/instant/UIInstantDungeonSelectItem.h"

#include "core/playfx/MirelIconCache.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"

namespace {

engine::SceneObject* Look(engine::Transform* parent, const char* name, engine::Vector2 size, engine::Vector2 position) {
  return UiParts::Panel(parent, name, size, position, UITheme::kNavyPanel)->sceneObject();
}

}  // namespace

engine::SceneObject* UIInstantDungeonSelectItem::Build(engine::Transform* parent) {
  engine::SceneObject* cell = UiParts::Rect(parent, "UIInstantDungeonSelectItem", {320, 64}, {0, 0});
  // Awake wires the button once the parts are in place.
  cell->SetActive(false);
  // Awake sets _isInit even when _button is still null, so a run before the assignments below
  // would leave the cell without a click handler for good.
  auto* item = cell->AddComponent<UIInstantDungeonSelectItem>();
  engine::Transform* t = cell->transform();
  item->_button = UiParts::Button(t, "_button", {320, 64}, {0, 0}, UITheme::kNavyPanel);
  item->_parentTab = UiParts::Rect(t, "_parentTab", {320, 64}, {0, 0});
  engine::Transform* p = item->_parentTab->transform();
  item->_parentNormal = UiParts::Rect(p, "_parentNormal", {320, 64}, {0, 0});
  item->_parentSelect = Look(p, "_parentSelect", {320, 64}, {0, 0});
  item->_parentNameText = UiParts::RichLabel(p, "_parentNameText", {240, 60}, {10, 0}, 24);
  item->_arrowObj = UiParts::Rect(p, "_arrowObj", {30, 30}, {140, 0});
  item->_openArrow = Look(item->_arrowObj->transform(), "_openArrow", {20, 20}, {0, 0});
  item->_closeArrow = Look(item->_arrowObj->transform(), "_closeArrow", {20, 20}, {0, 0});
  item->_dailyIcon = UiParts::Panel(p, "_dailyIcon", {44, 32}, {-130, 0}, UITheme::kNavyPanel);
  item->_childTab = UiParts::Rect(t, "_childTab", {320, 64}, {0, 0});
  engine::Transform* c = item->_childTab->transform();
  item->_childSelect = Look(c, "_childSelect", {320, 4}, {0, -30});
  item->_childNameText = UiParts::RichLabel(c, "_childNameText", {220, 60}, {30, 0}, 20);
  item->_difficultyIcon = UiParts::Panel(c, "_difficultyIcon", {44, 32}, {-130, 0}, UITheme::kNavyPanel);
  // The lock and notice icons hang from the cell itself and not from a tab, so switching between
  // header and row does not hide them.
  item->_lockIcon = Look(t, "_lockIcon", {24, 24}, {120, 0});
  item->_noticeIcon = Look(t, "_noticeIcon", {14, 14}, {150, 24});
  // What the cell draws over its button leaves the button's touches to it.
  for (engine::SceneObject* look : {item->_parentTab.Get(), item->_childTab.Get(), item->_lockIcon.Get(),
                                    item->_noticeIcon.Get()}) {
    if (look) look->AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
  }
  cell->SetActive(true);
  return cell;
}

void UIInstantDungeonSelectItem::Awake() {
  if (_isInit) return;
  _isInit = true;
  engine::Ref<UIInstantDungeonSelectItem> self(this);
  // The handler captures a Ref and tests it, so Click runs only if the component can still be
  // reached.
  if (_button) _button->onClick.Add([self] {
    if (UIInstantDungeonSelectItem* item = self.Get()) item->Click();
  });
}

void UIInstantDungeonSelectItem::Click() {
  // The action may redraw the list and re-bind this cell.
  const std::function<void()> action = _onClickItemListener;
  // Calling the local copy keeps the running closure alive even when it assigns a new
  // _onClickItemListener. An empty function is skipped, since calling one would throw.
  if (action) action();
}

void UIInstantDungeonSelectItem::SetParentItem(const std::string& name, std::function<void()> listener) {
  // Binding also works before the engine has run Awake; _isInit keeps a second run from adding a
  // second handler, which would run the action twice per click.
  Awake();
  _name = name;
  _onClickItemListener = std::move(listener);
  UiParts::Show(_parentTab.Get(), true);
  UiParts::Show(_childTab.Get(), false);
  if (_parentNameText) _parentNameText->SetText(name);
  // A reused cell may still show a day icon, so a daily header needs SetDailyIcon after this call.
  if (_dailyIcon) UiParts::Show(_dailyIcon->sceneObject(), false);
}

void UIInstantDungeonSelectItem::SetChildItem(const std::string& name, std::function<void()> listener) {
  Awake();
  _name = name;
  _onClickItemListener = std::move(listener);
  UiParts::Show(_parentTab.Get(), false);
  UiParts::Show(_childTab.Get(), true);
  if (_childNameText) _childNameText->SetText(name);
}

void UIInstantDungeonSelectItem::SetParentSelectItem(bool isSelect) {
  UiParts::Show(_parentSelect.Get(), isSelect);
  UiParts::Show(_parentNormal.Get(), !isSelect);
}

void UIInstantDungeonSelectItem::SetChildSelectItem(bool isSelect) { UiParts::Show(_childSelect.Get(), isSelect); }

void UIInstantDungeonSelectItem::SetParentArrow(bool isOpen) {
  // Switches the arrow holder back on, so ShowArrowIcon(false) has to come after this call to hide
  // the arrow.
  ShowArrowIcon(true);
  UiParts::Show(_openArrow.Get(), isOpen);
  UiParts::Show(_closeArrow.Get(), !isOpen);
}

void UIInstantDungeonSelectItem::ShowArrowIcon(bool show) { UiParts::Show(_arrowObj.Get(), show); }

void UIInstantDungeonSelectItem::SetLockIcon(bool show) { UiParts::Show(_lockIcon.Get(), show); }

void UIInstantDungeonSelectItem::SetNoticeIcon(bool show) { UiParts::Show(_noticeIcon.Get(), show); }

void UIInstantDungeonSelectItem::SetDailyIcon(int day) {
  if (!_dailyIcon) return;
  UiParts::Show(_dailyIcon->sceneObject(), true);
  _dailyIcon->SetSprite(MirelIconCache::GetDungeonDailyIcon(day));
}

void UIInstantDungeonSelectItem::SetDifficultyIcon(int lv) {
  if (_difficultyIcon) _difficultyIcon->SetSprite(MirelIconCache::GetDungeonDifficultyIcon(lv));
}

bool UIInstantDungeonSelectItem::IsParentShown() const { return _parentTab && _parentTab->activeSelf(); }
