/*
 * Builds a drop-down row and carries a press on it to whoever filled it. The row is put together
 * while inactive, so Awake finds the button already set and can listen to it. From then on a press
 * goes through OnClickBtn to the callback last given to SetData.
 */
#include "features/chat/view/UIChatTabDetailItem.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/framework/UiParts.h"
#include "util/EngineEventExtensions.h"

UIChatTabDetailItem* UIChatTabDetailItem::Build(ChatHUDTabType tab, engine::SceneObject& parent) {
  engine::Button* button =
      UiParts::Button(parent.transform(), "tab" + std::to_string(static_cast<int>(tab)), {160, 36});
  engine::SceneObject* row = button->sceneObject();
  row->SetActive(false);  // wakes once its parts are set
  auto* item = row->AddComponent<UIChatTabDetailItem>();
  item->chatHUDTabType = tab;
  item->onClickBtn = button;
  item->active = UiParts::Rect(row->transform(), "active", {160, 36});
  item->deActive = UiParts::Rect(row->transform(), "deActive", {160, 36});
  item->texts.emplace_back(UiParts::Label(item->active->transform(), "activeText", {160, 36}));
  item->texts.emplace_back(UiParts::Label(item->deActive->transform(), "deActiveText", {160, 36}));
  row->SetActive(true);
  return item;
}

void UIChatTabDetailItem::Awake() {
  engine::Button* button = onClickBtn.Get();
  if (!button) return;
  // The listener looks the row up at each press, so a press after the row is gone does nothing.
  engine::Ref<UIChatTabDetailItem> self(this);
  EngineEventExtensions::AddListener(
      button->onClick,
      [self] {
        if (UIChatTabDetailItem* item = self.Get()) item->OnClickBtn();
      },
      UISoundType::ButtonClick);
}

void UIChatTabDetailItem::SetData(bool isActive, OnClick onClick) {
  onClickItem = std::move(onClick);
  // The tab's number, not the row's place among the rows on show.
  index = static_cast<int>(chatHUDTabType);
  if (engine::SceneObject* on = active.Get()) on->SetActive(isActive);
  if (engine::SceneObject* off = deActive.Get()) off->SetActive(!isActive);
}

void UIChatTabDetailItem::SetText(const std::string& text) {
  // Both looks carry the title, so it stays right when SetData swaps them.
  for (const engine::Ref<engine::Text>& label : texts) {
    if (engine::Text* t = label.Get()) t->SetText(text);
  }
}

void UIChatTabDetailItem::OnClickBtn() {
  // Before the first SetData there is no callback and a press is dropped.
  if (onClickItem) onClickItem(chatHUDTabType, true);
}
