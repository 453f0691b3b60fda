/*
 * Fills a channel-number row and hands its number on when its toggle turns on. SetData changes the
 * label and the selection image but not the toggle, so filling a row does not by itself choose it.
 */
#include "features/chat/view/UIChattingChannelItem.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "util/CompositeFormat.h"

UIChattingChannelItem* UIChattingChannelItem::Build(const std::string& name, engine::SceneObject& parent) {
  engine::SceneObject* row = UiParts::Rect(parent.transform(), name, {200, 36});
  row->SetActive(false);  // wakes once its parts are set
  auto* item = row->AddComponent<UIChattingChannelItem>();
  item->toggle = row->AddComponent<engine::Toggle>();
  item->acNameText = UiParts::Label(row->transform(), "acNameText", {200, 36});
  item->acSelectedImg = UiParts::Rect(row->transform(), "acSelectedImg", {200, 36})->AddComponent<engine::Image>();
  row->SetActive(true);
  return item;
}

void UIChattingChannelItem::Awake() {
  engine::Toggle* t = toggle.Get();
  if (!t) return;
  engine::Ref<UIChattingChannelItem> self(this);
  // Only turning on counts as a choice; the number is read at that moment, so it is the one last
  // given to SetData.
  t->onValueChanged.Add([self](bool on) {
    UIChattingChannelItem* item = self.Get();
    if (on && item && item->onClickItem) item->onClickItem(item->index);
  });
}

void UIChattingChannelItem::SetData(int value, bool bShowSelectedItem) {
  index = value;
  if (engine::Text* label = acNameText.Get()) {
    // The localized word comes first, then the number: 3 gives the word, a space and "3".
    label->SetText(CompositeFormat::Format("{0} {1}", {StringsFace::Text("chatUI_channel"), value}));
  }
  engine::Image* selected = acSelectedImg.Get();
  // The image is switched only when its state differs from the wanted one.
  if (selected && selected->sceneObject()->activeSelf() != bShowSelectedItem) {
    selected->sceneObject()->SetActive(bShowSelectedItem);
  }
}
