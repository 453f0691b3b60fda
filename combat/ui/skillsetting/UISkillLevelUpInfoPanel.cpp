/*
 * Builds, fills and hides a popup that sets a skill's current level against the next one.
 * BuildTemplate makes the children and stores references to them in the component. Show writes the
 * texts before it makes the panel visible, and the close button runs the hide listener and then
 * Hide. Start and Show both go through Prepare, so the button has its listener whichever of them
 * runs first.
 */
#include "combat/ui/skillsetting/UISkillLevelUpInfoPanel.h"

#include <fmt/format.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "services/PlatformFace.h"
#include "ui/framework/UiParts.h"
#include "util/EngineEventExtensions.h"

namespace {

void SetText(const engine::Ref<engine::RichTextLabel>& label, const std::string& text) {
  if (engine::RichTextLabel* l = label.Get()) l->SetText(text);
}

}  // namespace

void UISkillLevelUpInfoPanel::BuildTemplate(engine::SceneObject& root) {
  engine::RectTransform::Of(&root)->SetSizeDelta({600, 400});
  auto* panel = root.AddComponent<UISkillLevelUpInfoPanel>();
  panel->_closeButton = UiParts::Button(root.transform(), "_closeButton", {50, 50}, {260, 170});
  engine::SceneObject* cur = UiParts::Rect(root.transform(), "_curInfoObj", {560, 140}, {0, 80});
  panel->_curInfoObj = cur;
  panel->_curNameText = UiParts::RichLabel(cur->transform(), "_curNameText", {300, 40}, {0, 40});
  panel->_curDescText = UiParts::RichLabel(cur->transform(), "_curDescText", {300, 40}, {0, -20});
  engine::SceneObject* next = UiParts::Rect(root.transform(), "_nextInfoObj", {560, 140}, {0, -100});
  panel->_nextInfoObj = next;
  panel->_nextNameText = UiParts::RichLabel(next->transform(), "_nextNameText", {300, 40}, {0, 40});
  panel->_nextDescText = UiParts::RichLabel(next->transform(), "_nextDescText", {300, 40}, {0, -20});
}

void UISkillLevelUpInfoPanel::Start() { Prepare(); }

void UISkillLevelUpInfoPanel::OnDestroy() {
  EventHide = nullptr;
}

void UISkillLevelUpInfoPanel::Prepare() {
  // A second pass would add a second listener, and one press would then run the hide event twice.
  if (_isInit) return;
  _isInit = true;
  if (engine::Button* close = _closeButton.Get()) {
    EngineEventExtensions::AddListener(close, [this] {
      // The listener runs while the panel is still shown; with no listener set the panel just
      // hides.
      if (EventHide) EventHide();
      Hide();
    }, UISoundType::PopupClose);
  }
}

void UISkillLevelUpInfoPanel::Show(const std::string& name, int curLevel, const std::string& curDesc, int nextLevel,
                                   const std::string& nextDesc) {
  Prepare();
  // A current level of 0 is written as 1, so 0 and "Slash" give "Lv.1 Slash". The next level is
  // written as given.
  SetText(_curNameText, fmt::format("Lv.{} {}", curLevel == 0 ? 1 : curLevel, name));
  SetText(_curDescText, curDesc);
  // An empty next description hides the whole block whatever nextLevel is, and its labels keep
  // their earlier texts.
  const bool hasNext = !nextDesc.empty();
  UiParts::Show(_nextInfoObj.Get(), hasNext);
  if (hasNext) {
    SetText(_nextNameText, fmt::format("Lv.{} {}", nextLevel, name));
    SetText(_nextDescText, nextDesc);
  }
  UiParts::Show(sceneObject(), true);
  if (engine::RectTransform* rect = engine::RectTransform::Of(this)) rect->SetStretch();
}

void UISkillLevelUpInfoPanel::Hide() { UiParts::Show(sceneObject(), false); }

// Asks for the state in the hierarchy, so an inactive parent makes this false even after Show.
bool UISkillLevelUpInfoPanel::IsShow() const { return sceneObject()->activeInHierarchy(); }
