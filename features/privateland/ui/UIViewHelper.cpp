#include "features/privateland/ui/UIViewHelper.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RichTextLabel.h"
#include "features/privateland/ui/PrivateLandUiParts.h"
#include "ui/framework/UIRichText.h"
#include "ui/framework/UiParts.h"

namespace UI::Common::PopupWindow {

using UI::PrivateLand::PrivateLandUiParts;

UIViewHelper* UIViewHelper::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "UIViewHelper", {600, 30}, {0, 0});
  auto* line = root->AddComponent<UIViewHelper>();
  line->_time = PrivateLandUiParts::Text(root->transform(), "_time", {180, 28}, {-200, 0});
  line->_nickname = PrivateLandUiParts::Text(root->transform(), "_nickname", {200, 28}, {0, 0});
  line->_crop = PrivateLandUiParts::Text(root->transform(), "_crop", {200, 28}, {200, 0});
  return line;
}

void UIViewHelper::Set(const std::string& time, const std::string& helperName, const std::string& cropName) {
  UiParts::SetText(_time.Get(), time);
  UiParts::SetText(_nickname.Get(), UIRichText::Escape(helperName));
  UiParts::SetText(_crop.Get(), cropName);
}

}  // namespace UI::Common::PopupWindow
