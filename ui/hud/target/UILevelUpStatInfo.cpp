/*
 * Builds one stat line with three labels and writes a stat's title, value and gain into them.
 * UILevelUpStat makes its template and pooled clones through Build and refills them with SetData.
 */
#include "ui/hud/target/UILevelUpStatInfo.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/framework/UiParts.h"

UILevelUpStatInfo* UILevelUpStatInfo::Build(engine::Transform* parent) {
  engine::SceneObject* line = UiParts::Rect(parent, "UILevelUpStatInfo");
  engine::RectTransform::Of(line)->SetSizeDelta({480.0f, 36.0f});
  auto* info = line->AddComponent<UILevelUpStatInfo>();
  // The offsets step by one label width, so the three 160-wide labels sit side by side across the
  // 480-wide line.
  info->_titleText = UiParts::MarkupLabel(line->transform(), "Title", {160.0f, 36.0f}, {-160.0f, 0.0f});
  info->_valueText = UiParts::MarkupLabel(line->transform(), "Value", {160.0f, 36.0f}, {0.0f, 0.0f});
  info->_increaseText = UiParts::MarkupLabel(line->transform(), "Increase", {160.0f, 36.0f}, {160.0f, 0.0f});
  return info;
}

void UILevelUpStatInfo::SetData(const LevelUpStatInfo& info) {
  if (engine::Text* title = _titleText.Get()) title->SetText(info._statTitle);
  if (engine::Text* value = _valueText.Get()) value->SetText(std::to_string(info._statValue));
  if (engine::Text* increase = _increaseText.Get()) {
    // The sign is fixed text, so the gain must be positive; ListStats passes only such gains.
    std::string text = "+";
    text += std::to_string(info._increaseValue);
    increase->SetText(text);
  }
}
