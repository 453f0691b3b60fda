/*
 * Makes the guide button and switches it by key. Build puts image, guide component and click
 * button on one object; Apply then uses IsGuideKey both to show that object and to decide whether
 * the key is set.
 */
#include "ui/widgets/topbar/TopbarGuide.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "platform/web/UIGuideButton.h"
#include "ui/framework/UiParts.h"

UI::Common::Guide::UIGuideButton* TopbarGuide::Build(engine::Transform* parent) {
  engine::SceneObject* guide = UiParts::Rect(parent, "Guide");
  guide->AddComponent<engine::Image>();
  auto* guideButton = guide->AddComponent<UI::Common::Guide::UIGuideButton>();
  guideButton->_buttonBackground = guide->AddComponent<engine::Button>();
  return guideButton;
}

bool TopbarGuide::IsGuideKey(const std::string& key) { return !key.empty() && key != "null" && key != "0"; }

void TopbarGuide::Apply(UI::Common::Guide::UIGuideButton* guide, const std::string& key) {
  if (!guide) return;
  // A hidden button keeps the key it last had.
  guide->sceneObject()->SetActive(IsGuideKey(key));
  if (IsGuideKey(key)) guide->Set(key);
}
