/*
 * Builds one menu entry and passes its entrance press, with the stored group key, to a callback
 * set by the owner. Build creates the parts, Start writes the entrance label and connects the
 * button, and the small setters let the owner change title, lock, notice and condition later. The
 * callback is looked up at the moment of the press, so it may be set or replaced after Start.
 */
#include "features/dungeons/ui/select/UIInstantDungeonSelectTogleItem.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "util/EngineEventExtensions.h"

UIInstantDungeonSelectTogleItem* UIInstantDungeonSelectTogleItem::Build(engine::Transform* parent, const char* name,
                                                                        engine::Vector2 position) {
  engine::SceneObject* object = UiParts::Panel(parent, name, {260, 420}, position, UITheme::kNavyPanel)->sceneObject();
  auto* item = object->AddComponent<UIInstantDungeonSelectTogleItem>();
  engine::Transform* t = object->transform();
  item->_titleText = UiParts::RichLabel(t, "_titleText", {240, 50}, {0, 170}, 28);
  item->_infoBtn = UiParts::Button(t, "_infoBtn", {36, 36}, {105, 170}, UITheme::kNavyPanel);
  item->_notiIconImg = UiParts::Panel(t, "_notiIconImg", {20, 20}, {120, 200}, UITheme::kNavyPanel)->sceneObject();
  item->_entranceBtn = UiParts::Button(t, "_entranceBtn", {200, 60}, {0, -160}, UITheme::kNavyPanel);
  item->_entranceBtnText =
      UiParts::RichLabel(item->_entranceBtn->transform(), "_entranceBtnText", {200, 60}, {0, 0}, 24);
  // The cover has the entry's full size and is made after the other parts. The condition text is
  // its child, so SetLock shows and hides both together.
  engine::Image* cover = UiParts::Panel(t, "_lockStatus", {260, 420}, {0, 0}, UITheme::kNavyPanel);
  cover->SetColor(engine::Color(0.0f, 0.0f, 0.0f, 0.75f));
  item->_lockStatus = cover->sceneObject();
  item->_needOpenText = UiParts::RichLabel(cover->transform(), "_needOpenText", {240, 80}, {0, 0}, 20);
  return item;
}

void UIInstantDungeonSelectTogleItem::Start() {
  UiParts::Write(_entranceBtnText.Get(), "instant_dungeon_btn_join");
  engine::Ref<UIInstantDungeonSelectTogleItem> self(this);
  if (engine::Button* button = _entranceBtn.Get()) {
    EngineEventExtensions::AddListener(
        button->onClick,
        [self] {
          if (UIInstantDungeonSelectTogleItem* item = self.Get()) item->OnClickEntrance();
        },
        UISoundType::ButtonClick);
  }
}

void UIInstantDungeonSelectTogleItem::OnClickEntrance() {
  // Calling an empty std::function throws, so a press before the owner has set a callback must
  // stop here.
  if (_onChangedValue) _onChangedValue(_dungeonGroupKey);
}

void UIInstantDungeonSelectTogleItem::SetTitleText(const std::string& text) {
  if (_titleText) _titleText->SetText(text);
}

void UIInstantDungeonSelectTogleItem::SetLock(bool locked) {
  // Only the cover object is switched; the group key and the callback stay as they are.
  if (_lockStatus) _lockStatus->SetActive(locked);
}

void UIInstantDungeonSelectTogleItem::SetNoti(bool show) {
  if (_notiIconImg) _notiIconImg->SetActive(show);
}

void UIInstantDungeonSelectTogleItem::SetNeedOptionText(const std::string& text, bool /*isShow*/) {
  if (_needOpenText) _needOpenText->SetText(text);
}

void UIInstantDungeonSelectTogleItem::SetInfoBtnEvent(std::function<void()> action) {
  engine::Button* button = _infoBtn.Get();
  if (!button) return;
  // The old listeners go first, because the owner sets this action again on each successful list
  // reply. Without the clearing, two replies would make one press run the action twice.
  button->onClick.Clear();
  EngineEventExtensions::AddListener(
      button->onClick, [action = std::move(action)] {
        // An empty action is accepted; the press then has nothing to run.
        if (action) action();
      },
      UISoundType::ButtonClick);
}
