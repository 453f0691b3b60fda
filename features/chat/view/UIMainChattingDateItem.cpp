/*
 * Builds a row with one label and writes a formatted local date into it, or clears it; both calls
 * do nothing when the label is gone, so a row can be refilled at any time.
 */
#include "features/chat/view/UIMainChattingDateItem.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "ui/framework/UiParts.h"
#include "util/MirelUtil.h"

UIMainChattingDateItem* UIMainChattingDateItem::Build(const std::string& name, engine::SceneObject& parent) {
  engine::SceneObject* row = UiParts::Rect(parent.transform(), name, {400, 24});
  auto* item = row->AddComponent<UIMainChattingDateItem>();
  item->dateText = UiParts::Label(row->transform(), "dateText", {400, 24});
  return item;
}

void UIMainChattingDateItem::SetData(std::int64_t timeStamp) {
  if (engine::Text* label = dateText.Get()) label->SetText(MirelUtil::ConvertUnixTimestampToLocalDate(timeStamp, "d"));
}

void UIMainChattingDateItem::Reset() {
  if (engine::Text* label = dateText.Get()) label->SetText(std::string());
}
