/*
 * Builds a line of three labels side by side and overwrites their texts on each Set, so a line can
 * be filled again without being rebuilt.
 */
#include "features/privateland/ui/UIViewHelper.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RichTextLabel.h"
#include "features/privateland/ui/PrivateLandPieces.h"
#include "ui/framework/UiParts.h"
#include "ui/framework/UIRichText.h"
#include "ui/widgets/display/UITheme.h"

namespace UI::Common::PopupWindow {

using UI::PrivateLand::PrivateLandPieces;

UIViewHelper* UIViewHelper::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "UIViewHelper", {600, 30}, {0, 0});
  auto* line = root->AddComponent<UIViewHelper>();
  line->_time = UiParts::RichLabel(root->transform(), "_time", {180, 28}, {-200, 0}, UITheme::kFontFine);
  line->_nickname = UiParts::RichLabel(root->transform(), "_nickname", {200, 28}, {0, 0}, UITheme::kFontFine);
  line->_crop = UiParts::RichLabel(root->transform(), "_crop", {200, 28}, {200, 0}, UITheme::kFontFine);
  return line;
}

void UIViewHelper::Set(const std::string& time, const std::string& helperName, const std::string& cropName) {
  UiParts::SetText(_time.Get(), time);
  // Only the name is escaped, so that markup characters in it appear as text instead of styling
  // the label; time and crop are written as given.
  UiParts::SetText(_nickname.Get(), UIRichText::Escape(helperName));
  UiParts::SetText(_crop.Get(), cropName);
}

}  // namespace UI::Common::PopupWindow
