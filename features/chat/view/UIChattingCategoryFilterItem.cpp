/*
 * Shows a channel's stored filter setting and passes on requests to switch it. The toggle only
 * reports presses: whichever way its value goes, OnToggle hands the row's number to the callback
 * and then reads the setting back through SettingsFace. What the row shows therefore comes from
 * the store or from a direct call, not from the toggle's own value.
 */
#include "features/chat/view/UIChattingCategoryFilterItem.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "services/SettingsFace.h"
#include "ui/framework/UiParts.h"
#include "util/ChatType.h"
#include "util/MirelUtil.h"

UIChattingCategoryFilterItem* UIChattingCategoryFilterItem::Build(const std::string& name,
                                                                  engine::SceneObject& parent) {
  engine::SceneObject* row = UiParts::Rect(parent.transform(), name, {360, 44});
  row->SetActive(false);  // wakes once its parts are set
  auto* item = row->AddComponent<UIChattingCategoryFilterItem>();
  item->toggleTogglebtn = row->AddComponent<engine::Toggle>();
  item->textCatergoryname = UiParts::Label(row->transform(), "textCatergoryname", {200, 44}, {-80, 0});
  item->textOnofftext = UiParts::Label(row->transform(), "textOnofftext", {80, 44}, {110, 0});
  item->imageCheckmark =
      UiParts::Rect(row->transform(), "imageCheckmark", {30, 30}, {160, 0})->AddComponent<engine::Image>();
  item->imageDisablebg = UiParts::Rect(row->transform(), "imageDisablebg", {360, 44})->AddComponent<engine::Image>();
  row->SetActive(true);
  return item;
}

void UIChattingCategoryFilterItem::Awake() {
  // A row starts unlocked; SetLockState brings the overlay back.
  if (engine::Image* lock = imageDisablebg.Get()) lock->sceneObject()->SetActive(false);
  engine::Toggle* toggle = toggleTogglebtn.Get();
  if (!toggle) return;
  engine::Ref<UIChattingCategoryFilterItem> self(this);
  // The toggle's new value is ignored, as it may differ from the stored setting.
  toggle->onValueChanged.Add([self](bool) {
    if (UIChattingCategoryFilterItem* item = self.Get()) item->OnToggle();
  });
}

void UIChattingCategoryFilterItem::SetData(int value) {
  index = value;
  chatSpeakType = static_cast<ChatSpeakType>(value);
  if (engine::Text* name = textCatergoryname.Get()) {
    name->SetText(MirelUtil::GetChatSpeakText(static_cast<int>(ChatType::COMMON), chatSpeakType));
  }
  // This shows the stored state, so a caller that wants a locked row to read otherwise must set
  // that after SetData.
  SetOnOffStateWithoutToggleEvent(SettingsFace::Get().GetChattingFilterState(value));
}

void UIChattingCategoryFilterItem::SetLockState(bool isDisable) {
  if (engine::Image* lock = imageDisablebg.Get()) lock->sceneObject()->SetActive(isDisable);
}

// The overlay's own active flag is the lock; no separate field has to be kept in step with it.
bool UIChattingCategoryFilterItem::IsLocked() const {
  const engine::Image* lock = imageDisablebg.Get();
  return lock && lock->sceneObject()->activeSelf();
}

void UIChattingCategoryFilterItem::SetOnOffStateWithoutToggleEvent(bool active) {
  if (engine::Text* text = textOnofftext.Get()) text->SetText(active ? "ON" : "OFF");
  if (engine::Image* mark = imageCheckmark.Get()) mark->sceneObject()->SetActive(active);
}

bool UIChattingCategoryFilterItem::IsShownOn() const {
  const engine::Text* text = textOnofftext.Get();
  // Reads the label back, so on a locked row the answer can differ from the setting.
  return text && text->text() == "ON";
}

void UIChattingCategoryFilterItem::OnToggle() {
  if (IsLocked()) return;  // the overlay takes the presses of a locked row
  // The callback must store the change before it returns, because the next line reads the setting
  // to redraw the row.
  if (onClickItem) onClickItem(index);
  SetOnOffStateWithoutToggleEvent(SettingsFace::Get().GetChattingFilterState(static_cast<int>(chatSpeakType)));
}
