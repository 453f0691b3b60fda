#include "features/privateland/ui/UIViewHelper.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RichTextLabel.h"
#include "features/privateland/ui/PrivateLandUiParts.h"
#include "ui/framework/UIRichText.h"

namespace UI::Common::PopupWindow {

using P = UI::PrivateLand::PrivateLandUiParts;

UIViewHelper* UIViewHelper::Build(engine::Transform* parent) {
  engine::SceneObject* root = P::Node(parent, "UIViewHelper", {600, 30}, {0, 0});
  auto* line = root->AddComponent<UIViewHelper>();
  line->_time = P::Text(root->transform(), "_time", {180, 28}, {-200, 0});
  line->_nickname = P::Text(root->transform(), "_nickname", {200, 28}, {0, 0});
  line->_crop = P::Text(root->transform(), "_crop", {200, 28}, {200, 0});
  return line;
}

void UIViewHelper::Set(const std::string& time, const std::string& helperName, const std::string& cropName) {
  P::Put(_time.Get(), time);
  P::Put(_nickname.Get(), UIRichText::Escape(helperName));
  P::Put(_crop.Get(), cropName);
}

}  // namespace UI::Common::PopupWindow
