/*
 * Draws one tab of the left tree in either of two looks, parent or child, which lie over each
 * other in the same cell. SetData stores the tab and switches between the looks; a click reads
 * that stored tab and hands a copy to the listener. The cell decides nothing about opening,
 * locking or selection, it shows what it is given.
 */
#include "features/party/board/UIPartyBoardLeftTabItem.h"

#include "core/playfx/MirelIconCache.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"

engine::SceneObject* UIPartyBoardLeftTabItem::Build(engine::Transform* parent) {
  engine::SceneObject* cell = UiParts::Rect(parent, "UIPartyBoardLeftTabItem", {300, 60}, {0, 0});
  auto* item = cell->AddComponent<UIPartyBoardLeftTabItem>();
  engine::Transform* t = cell->transform();
  item->_button = UiParts::Button(t, "_button", {300, 60}, {0, 0}, UITheme::kControl);
  item->_parentObject = UiParts::Rect(t, "_parentObject", {300, 60}, {0, 0});
  // Texts and marks hang under their look's object, so switching that one object shows or hides
  // the whole look. The lock icon hangs on the cell itself and works with both.
  engine::Transform* p = item->_parentObject->transform();
  item->_parentActive = UiParts::Panel(p, "_parentActive", {300, 60}, {0, 0}, UITheme::kControl)->sceneObject();
  item->_parentInactive = UiParts::Rect(p, "_parentInactive", {300, 60}, {0, 0});
  item->_parentText = UiParts::RichLabel(p, "_parentText", {280, 60}, {0, 0}, UITheme::kFontLarge);
  item->_childObject = UiParts::Rect(t, "_childObject", {300, 60}, {0, 0});
  engine::Transform* c = item->_childObject->transform();
  item->_difficultyIcon = UiParts::Panel(c, "_difficultyIcon", {40, 30}, {-120, 0}, UITheme::kControl);
  item->_childText = UiParts::RichLabel(c, "_childText", {220, 60}, {20, 0}, 20);
  item->_selectLine = UiParts::Panel(c, "_selectLine", {300, 4}, {0, -28}, UITheme::kControl)->sceneObject();
  item->_lockIcon = UiParts::Panel(t, "_lockIcon", {30, 30}, {130, 0}, UITheme::kControl)->sceneObject();
  // What the tab draws over its button leaves the button's touches to it.
  for (engine::SceneObject* look : {item->_parentObject.Get(), item->_childObject.Get(), item->_lockIcon.Get()}) {
    look->AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
  }
  return cell;
}

void UIPartyBoardLeftTabItem::Awake() {
  // One click must reach the listener once, so the handler is added a single time.
  if (_isInit) return;
  _isInit = true;
  engine::Ref<UIPartyBoardLeftTabItem> self(this);
  if (_button) _button->onClick.Add([self] {
    UIPartyBoardLeftTabItem* item = self.Get();
    // The listener is looked up at the click, not bound here, so it may be set or replaced after
    // Awake.
    if (!item || !item->_OnClickItemListener) return;
    // The listener may rebuild the list and re-bind this cell: it gets its
    // own copy of the tab.
    const LeftTabData tab = item->_leftTabData;
    // The function is copied as well: if the call sets a new listener on this cell, the one
    // running must not be destroyed under itself.
    const auto listener = item->_OnClickItemListener;
    listener(tab);
  });
}

void UIPartyBoardLeftTabItem::SetData(bool isParent, bool isSelected, const LeftTabData& data) {
  _leftTabData = data;
  SetLockIcon(data.DungeonLock);
  if (_parentObject) _parentObject->SetActive(isParent);
  if (_childObject) _childObject->SetActive(!isParent);
  if (isParent) {
    SetParent(isSelected, data.TabText);
  } else {
    SetChild(isSelected, data.TabText, data.DungeonLv);
  }
}

void UIPartyBoardLeftTabItem::SetParent(bool isSelected, const std::string& label) {
  if (_parentActive) _parentActive->SetActive(isSelected);
  if (_parentInactive) _parentInactive->SetActive(!isSelected);
  if (_parentText) _parentText->SetText(label);
}

void UIPartyBoardLeftTabItem::SetChild(bool isSelected, const std::string& label, int dungeonLv) {
  if (_childText) _childText->SetText(label);
  if (_difficultyIcon) {
    // A level of 0 or below means no difficulty: the icon is hidden and no sprite is looked up.
    _difficultyIcon->sceneObject()->SetActive(dungeonLv > 0);
    if (dungeonLv > 0) _difficultyIcon->SetSprite(MirelIconCache::GetDungeonDifficultyIcon(dungeonLv));
  }
  if (_selectLine) _selectLine->SetActive(isSelected);
}

void UIPartyBoardLeftTabItem::SetLockIcon(bool isLock) {
  if (_lockIcon) _lockIcon->SetActive(isLock);
}
