#include "features/enchant/multi/UIMultipleEnchantTargetLevel.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichTextLabel.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"

UIMultipleEnchantTargetLevel* UIMultipleEnchantTargetLevel::BuildTemplate(engine::SceneObject& root) {
  auto* w = root.AddComponent<UIMultipleEnchantTargetLevel>();
  engine::Transform* t = root.transform();
  w->_enchantPercentBtn = UiParts::Button(t, "enchantPercentBtn");
  w->_enchantPercentBtnTitleText = UiParts::RichLabel(w->_enchantPercentBtn->transform(), "titleText");
  w->_targetEnchantLevelTitleText = UiParts::RichLabel(t, "targetEnchantLevelTitleText");
  w->_countText = UiParts::RichLabel(t, "countText");
  w->_minBtn = UiParts::Button(t, "minBtn");
  w->_maxBtn = UiParts::Button(t, "maxBtn");
  w->_plusBtn = UiParts::Button(t, "plusBtn");
  w->_minusBtn = UiParts::Button(t, "minusBtn");
  UiParts::SetText(w->_enchantPercentBtnTitleText, StringsFace::Text("comn_probability"));
  UiParts::SetText(w->_targetEnchantLevelTitleText, StringsFace::Text("enchant_target_level"));
  return w;
}

void UIMultipleEnchantTargetLevel::Reset() {
  UiParts::SetText(_countText, "1");
  for (auto* button : {&_minBtn, &_minusBtn, &_maxBtn, &_plusBtn}) {
    if (engine::Button* b = button->Get()) b->SetInteractable(false);
  }
}

void UIMultipleEnchantTargetLevel::SetCountText(int level) {
  UiParts::SetText(_countText, std::to_string(level));
  const bool down = _minEnchantLevel < level;
  const bool up = level < _maxEnchantLevel;
  if (engine::Button* b = _minBtn.Get()) b->SetInteractable(down);
  if (engine::Button* b = _minusBtn.Get()) b->SetInteractable(down);
  if (engine::Button* b = _maxBtn.Get()) b->SetInteractable(up);
  if (engine::Button* b = _plusBtn.Get()) b->SetInteractable(up);
}
