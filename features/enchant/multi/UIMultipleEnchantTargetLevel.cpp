/*
 * Builds the row for choosing a target level and keeps its buttons in step with the level shown.
 * BuildTemplate creates the texts and buttons but connects no click handlers. SetCountText shows a
 * level and enables the buttons by comparing it with _minEnchantLevel and _maxEnchantLevel, so
 * both limits must be set before it is called.
 */
#include "features/enchant/multi/UIMultipleEnchantTargetLevel.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"

namespace {
// The step buttons are placed 60 apart, as at -190 and -130, so a width of 50 leaves a gap of 10;
// above 60 they would overlap.
const engine::Vector2 kStepSize(50, 50);
}  // namespace

UIMultipleEnchantTargetLevel* UIMultipleEnchantTargetLevel::BuildTemplate(engine::SceneObject& root) {
  auto* w = root.AddComponent<UIMultipleEnchantTargetLevel>();
  engine::Transform* t = root.transform();
  // One row: the title above, then min, minus, the level, plus, max and the
  // rates button, each in a place of its own to be tapped.
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({440, 100});
  w->_targetEnchantLevelTitleText = UiParts::RichLabel(t, "targetEnchantLevelTitleText", {420, 32}, {0, 30});
  w->_minBtn = UiParts::Button(t, "minBtn", kStepSize, {-190, -20});
  w->_minusBtn = UiParts::Button(t, "minusBtn", kStepSize, {-130, -20});
  w->_countText = UiParts::RichLabel(t, "countText", {60, 50}, {-70, -20});
  w->_plusBtn = UiParts::Button(t, "plusBtn", kStepSize, {-10, -20});
  w->_maxBtn = UiParts::Button(t, "maxBtn", kStepSize, {50, -20});
  w->_enchantPercentBtn = UiParts::Button(t, "enchantPercentBtn", {120, 50}, {150, -20});
  w->_enchantPercentBtnTitleText =
      UiParts::RichLabel(w->_enchantPercentBtn->transform(), "titleText", {120, 50}, {0, 0});
  UiParts::SetText(w->_enchantPercentBtnTitleText, StringsFace::Text("comn_probability"));
  UiParts::SetText(w->_targetEnchantLevelTitleText, StringsFace::Text("enchant_target_level"));
  return w;
}

// Disables all four step buttons whatever the limits are; they stay off until SetCountText is
// called.
void UIMultipleEnchantTargetLevel::Reset() {
  UiParts::SetText(_countText, "1");
  for (auto* button : {&_minBtn, &_minusBtn, &_maxBtn, &_plusBtn}) {
    if (engine::Button* b = button->Get()) b->SetInteractable(false);
  }
}

void UIMultipleEnchantTargetLevel::SetCountText(int level) {
  UiParts::SetText(_countText, std::to_string(level));
  // With limits 3 and 7, level 3 allows only plus and max, level 5 all four, and level 7 only min
  // and minus. Equal limits disable all four at that level. The level itself is shown as given,
  // without being held to the limits.
  const bool down = _minEnchantLevel < level;
  const bool up = level < _maxEnchantLevel;
  if (engine::Button* b = _minBtn.Get()) b->SetInteractable(down);
  if (engine::Button* b = _minusBtn.Get()) b->SetInteractable(down);
  if (engine::Button* b = _maxBtn.Get()) b->SetInteractable(up);
  if (engine::Button* b = _plusBtn.Get()) b->SetInteractable(up);
}
