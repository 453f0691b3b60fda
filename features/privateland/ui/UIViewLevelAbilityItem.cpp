/*
 * Builds and fills one row comparing a level value with the next one. The title goes through
 * Write, as the string keys of other views do, while the numbers are set as plain text.
 */
#include "features/privateland/ui/UIViewLevelAbilityItem.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "features/privateland/ui/PrivateLandPieces.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"

namespace UI::PrivateLand {

UIViewLevelAbilityItem* UIViewLevelAbilityItem::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "UIViewLevelAbilityItem", {420, 32}, {0, 0});
  auto* row = root->AddComponent<UIViewLevelAbilityItem>();
  row->_title = UiParts::RichLabel(root->transform(), "_title", {200, 30}, {-100, 0}, UITheme::kFontFine);
  row->_current = UiParts::RichLabel(root->transform(), "_current", {70, 30}, {50, 0}, UITheme::kFontFine);
  row->_arrow = UiParts::Panel(root->transform(), "_arrow", {20, 12}, {100, 0}, UITheme::kLandFill)->sceneObject();
  row->_next = UiParts::RichLabel(root->transform(), "_next", {70, 30}, {150, 0}, UITheme::kFontFine);
  return row;
}

void UIViewLevelAbilityItem::Set(const std::string& title, int current, int next) {
  UiParts::Write(_title.Get(), title);
  UiParts::SetText(_current.Get(), std::to_string(current));
  // A next value of 0 means there is nothing to compare with: 12 and 15 show both numbers with the
  // arrow between them, 12 and 0 show only the 12. The hidden label still receives its text, which
  // does no harm because a later Set decides its visibility again.
  UiParts::Show(_arrow.Get(), next != 0);
  UiParts::Show(_next.Get() ? _next->sceneObject() : nullptr, next != 0);
  UiParts::SetText(_next.Get(), std::to_string(next));
}

}  // namespace UI::PrivateLand
