/*
 * Makes the row's parts and keeps the toggle, the check mark and the reported position in step.
 * Build only creates the parts; SetData hooks up the toggle the first time it runs, and from then
 * on a change of the toggle goes through OnToggle to the mark and to onClickItem.
 */
#include "features/chat/panel/UIChattingWhisperUserItem.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/framework/UiParts.h"

UIChattingWhisperUserItem* UIChattingWhisperUserItem::Build(const std::string& name, engine::SceneObject& parent) {
  engine::SceneObject* root = UiParts::Rect(parent.transform(), name, {260, 44});
  auto* row = root->AddComponent<UIChattingWhisperUserItem>();
  engine::Image* back = UiParts::Image(root->transform(), "Toggle", {260, 44});
  back->SetColor({0.12f, 0.13f, 0.17f, 0.9f});
  row->toggle = back->sceneObject()->AddComponent<engine::Toggle>();
  engine::Image* mark = UiParts::Image(back->transform(), "Checkmark", {24, 24}, {-110, 0});
  mark->SetColor({0.95f, 0.8f, 0.3f, 1.0f});
  row->checkMark = mark->sceneObject();
  row->itemLabel = UiParts::Label(back->transform(), "itemLabel", {200, 40}, {20, 0});
  return row;
}

// The row's toggle reports to this row only: listeners added before are dropped.
void UIChattingWhisperUserItem::SetUp() {
  if (_isSetUp) return;
  engine::Toggle* t = toggle.Get();
  // Leaves the flag unset when there is no toggle yet, so a later SetData tries again.
  if (!t) return;
  _isSetUp = true;
  t->onValueChanged.Clear();
  // The listener holds a Ref instead of a bare pointer and checks it, so a toggle change after the
  // row is gone does nothing.
  engine::Ref<UIChattingWhisperUserItem> self(this);
  t->onValueChanged.Add([self](bool isOn) {
    if (UIChattingWhisperUserItem* row = self.Get()) row->OnToggle(isOn);
  });
}

void UIChattingWhisperUserItem::SetData(int index, const std::string& nickname, bool selected) {
  SetUp();
  _index = index;
  if (engine::Text* label = itemLabel.Get()) label->SetText(nickname);
  // Skipping the notification keeps a rebind from looking like a click; OnToggle does not run
  // either, so the mark is set by hand below.
  if (engine::Toggle* t = toggle.Get()) t->SetIsOnWithoutNotify(selected);
  if (engine::SceneObject* mark = checkMark.Get()) mark->SetActive(selected);
}

void UIChattingWhisperUserItem::OnToggle(bool isOn) {
  if (engine::SceneObject* mark = checkMark.Get()) mark->SetActive(isOn);
  if (isOn && onClickItem) onClickItem(_index);
}
