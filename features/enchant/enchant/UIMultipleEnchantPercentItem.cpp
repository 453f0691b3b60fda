/*
 * Builds and fills one line of three labels showing a tier, a level step and a success rate. Build
 * creates the labels, the two setters write them with Rate formatting the percentage, and Line
 * reads them back as one string.
 */
#include "features/enchant/enchant/UIMultipleEnchantPercentItem.h"

#include <cstdio>

#include "engine/core/SceneObject.h"
#include "engine/ui/RichTextLabel.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "util/CompositeFormat.h"

engine::SceneObject* UIMultipleEnchantPercentItem::Build(engine::Transform* parent) {
  engine::SceneObject* object = UiParts::Rect(parent, "UIMultipleEnchantPercentItem", {400, 36});
  auto* item = object->AddComponent<UIMultipleEnchantPercentItem>();
  engine::Transform* t = object->transform();
  item->_starLevelText = UiParts::RichLabel(t, "starLevelText", {60, 32}, {-160, 0});
  item->_nextEnchantText = UiParts::RichLabel(t, "nextEnchantText", {160, 32}, {-40, 0});
  item->_successPercentText = UiParts::RichLabel(t, "successPercentText", {140, 32}, {120, 0});
  return object;
}

std::string UIMultipleEnchantPercentItem::Rate(double percent) {
  char text[32];
  // The value is already a percentage and is not scaled: 12.5 gives "12.5000%".
  std::snprintf(text, sizeof text, "%.4f%%", percent);
  return text;
}

void UIMultipleEnchantPercentItem::SetMultipleEnchant(int tier, int startEnchant, int nextEnchant, float successPercent) {
  UiParts::SetText(_starLevelText.Get(), std::to_string(tier));
  UiParts::SetText(_nextEnchantText.Get(), CompositeFormat::Format("+{0} -> +{1}", {startEnchant, nextEnchant}));
  UiParts::SetText(_successPercentText.Get(), Rate(successPercent));
}

void UIMultipleEnchantPercentItem::SetSingleEnchant(float successPercent) {
  // The caption replaces the level step; the star label is not written and keeps its text.
  UiParts::SetText(_nextEnchantText.Get(), StringsFace::Text("comn_probability_success"));
  UiParts::SetText(_successPercentText.Get(), Rate(successPercent));
}

std::string UIMultipleEnchantPercentItem::Line() const {
  std::string line;
  for (const engine::RichTextLabel* label : {_starLevelText.Get(), _nextEnchantText.Get(), _successPercentText.Get()}) {
    // A missing label is skipped, and the separator is added only once the line has text, so it
    // does not start with a space.
    if (label) line += (line.empty() ? "" : " ") + label->text();
  }
  return line;
}
