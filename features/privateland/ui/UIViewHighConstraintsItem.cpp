/*
 * Wraps one label whose text comes from a string key, plain or with arguments, and whose colour
 * the caller picks.
 */
#include "features/privateland/ui/UIViewHighConstraintsItem.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RichTextLabel.h"
#include "features/privateland/ui/PrivateLandPieces.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"

namespace UI::PrivateLand {

UIViewHighConstraintsItem* UIViewHighConstraintsItem::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "UIViewHighConstraintsItem", {400, 30}, {0, 0});
  auto* row = root->AddComponent<UIViewHighConstraintsItem>();
  row->_label = UiParts::RichLabel(root->transform(), "_label", {400, 28}, {0, 0}, UITheme::kFontFine);
  return row;
}

void UIViewHighConstraintsItem::SetTextByKey(std::string_view key) { UiParts::Write(_label.Get(), key); }

void UIViewHighConstraintsItem::SetTextFormatByKey(std::string_view key,
                                                   const std::vector<CompositeFormat::Arg>& args) {
  UiParts::WriteFormat(_label.Get(), key, args);
}

// The row does not judge whether its condition is met. The text setters leave the colour alone, so
// a caller that reuses a row has to set the colour again when the condition changes.
void UIViewHighConstraintsItem::SetColor(engine::Color color) {
  if (_label) _label->SetColor(color);
}

}  // namespace UI::PrivateLand
