/*
 * Fills a speak-type row and reports when it is chosen. Its toggle's listener acts on turning on
 * alone, whether a press or SetData caused it.
 */
#include "features/chat/view/UIChattingCategoryItem.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/framework/UiParts.h"
#include "util/ChatType.h"
#include "util/MirelUtil.h"

UIChattingCategoryItem* UIChattingCategoryItem::Build(const std::string& name, engine::SceneObject& parent) {
  engine::SceneObject* row = UiParts::Rect(parent.transform(), name, {200, 36});
  row->SetActive(false);  // wakes once its parts are set
  auto* item = row->AddComponent<UIChattingCategoryItem>();
  item->toggle = row->AddComponent<engine::Toggle>();
  item->acNameText = UiParts::Label(row->transform(), "acNameText", {200, 36});
  item->acSelectedImg = UiParts::Rect(row->transform(), "acSelectedImg", {200, 36})->AddComponent<engine::Image>();
  row->SetActive(true);
  return item;
}

void UIChattingCategoryItem::Awake() {
  engine::Toggle* t = toggle.Get();
  if (!t) return;
  engine::Ref<UIChattingCategoryItem> self(this);
  // A toggle going off is no choice, so the callback is not run for it.
  t->onValueChanged.Add([self](bool on) {
    UIChattingCategoryItem* item = self.Get();
    // The index is read when the toggle changes, so a refilled row reports its present speak type.
    if (on && item && item->onClickItem) item->onClickItem(static_cast<ChatSpeakType>(item->index));
  });
}

void UIChattingCategoryItem::SetData(int value, const std::string& name, bool bShowSelectedItem) {
  index = value;
  if (engine::Text* label = acNameText.Get()) {
    label->SetColor(MirelUtil::GetChatSpeakTypeColor(static_cast<int>(ChatType::NONE), static_cast<ChatSpeakType>(value),
                                                     ChattingColorToneType::Dark));
    label->SetText(name);
  }
  engine::Image* selected = acSelectedImg.Get();
  if (bShowSelectedItem) {
    // Index is already set here, because turning the toggle on can run onClickItem at once with
    // this row's speak type.
    if (engine::Toggle* t = toggle.Get()) t->SetIsOn(true);
    if (selected) selected->sceneObject()->SetActive(true);
  } else if (selected) {
    // The toggle keeps its value; only the selection image goes.
    selected->sceneObject()->SetActive(false);
  }
}
