#include "ui/hud/target/UILevelUpStatInfo.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

engine::Text* Label(const char* name, engine::Transform* parent, float x) {
  engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>(name, parent);
  engine::RectTransform* rect = engine::RectTransform::Of(object);
  rect->SetSizeDelta({160.0f, 36.0f});
  rect->SetAnchoredPosition({x, 0.0f});
  return object->AddComponent<engine::Text>();
}

}  // namespace

UILevelUpStatInfo* UILevelUpStatInfo::Build(engine::Transform* parent) {
  engine::SceneObject* line = engine::SceneObject::CreateWith<engine::RectTransform>("UILevelUpStatInfo", parent);
  engine::RectTransform::Of(line)->SetSizeDelta({480.0f, 36.0f});
  auto* info = line->AddComponent<UILevelUpStatInfo>();
  info->_titleText = Label("Title", line->transform(), -160.0f);
  info->_valueText = Label("Value", line->transform(), 0.0f);
  info->_increaseText = Label("Increase", line->transform(), 160.0f);
  return info;
}

void UILevelUpStatInfo::SetData(const LevelUpStatInfo& info) {
  if (engine::Text* title = _titleText.Get()) title->SetText(info._statTitle);
  if (engine::Text* value = _valueText.Get()) value->SetText(std::to_string(info._statValue));
  if (engine::Text* increase = _increaseText.Get()) increase->SetText("+" + std::to_string(info._increaseValue));
}
