#include "combat/ui/skillsetting/UISkillLevelUpInfoPanel.h"

#include <fmt/format.h>

#include "combat/ui/skillsetting/SkillSettingParts.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "services/PlatformFace.h"

namespace {

using Parts = SkillSettingParts;

void SetText(const engine::Ref<engine::RichTextLabel>& label, const std::string& text) {
  if (engine::RichTextLabel* l = label.Get()) l->SetText(text);
}

}  // namespace

void UISkillLevelUpInfoPanel::BuildTemplate(engine::SceneObject& root) {
  engine::RectTransform::Of(&root)->SetSizeDelta({600, 400});
  auto* panel = root.AddComponent<UISkillLevelUpInfoPanel>();
  panel->_closeButton = Parts::ButtonAt("_closeButton", root.transform(), {260, 170}, {50, 50});
  engine::SceneObject* cur = Parts::Part("_curInfoObj", root.transform(), {0, 80}, {560, 140});
  panel->_curInfoObj = cur;
  panel->_curNameText = Parts::Label("_curNameText", cur->transform(), {0, 40});
  panel->_curDescText = Parts::Label("_curDescText", cur->transform(), {0, -20});
  engine::SceneObject* next = Parts::Part("_nextInfoObj", root.transform(), {0, -100}, {560, 140});
  panel->_nextInfoObj = next;
  panel->_nextNameText = Parts::Label("_nextNameText", next->transform(), {0, 40});
  panel->_nextDescText = Parts::Label("_nextDescText", next->transform(), {0, -20});
}

void UISkillLevelUpInfoPanel::Start() { Prepare(); }

void UISkillLevelUpInfoPanel::OnDestroy() {
  EventHide = nullptr;
}

void UISkillLevelUpInfoPanel::Prepare() {
  if (_isInit) return;
  _isInit = true;
  if (engine::Button* close = _closeButton.Get()) {
    close->onClick.Add([this] {
      PlatformFace::Get().Play2dShot(kCloseSound);
      if (EventHide) EventHide();
      Hide();
    });
  }
}

void UISkillLevelUpInfoPanel::Show(const std::string& name, int curLevel, const std::string& curDesc, int nextLevel,
                                   const std::string& nextDesc) {
  Prepare();
  SetText(_curNameText, fmt::format("Lv.{} {}", curLevel == 0 ? 1 : curLevel, name));
  SetText(_curDescText, curDesc);
  const bool hasNext = !nextDesc.empty();
  Parts::SetShown(_nextInfoObj.Get(), hasNext);
  if (hasNext) {
    SetText(_nextNameText, fmt::format("Lv.{} {}", nextLevel, name));
    SetText(_nextDescText, nextDesc);
  }
  Parts::SetShown(sceneObject(), true);
  if (engine::RectTransform* rect = engine::RectTransform::Of(this)) rect->SetStretch();
}

void UISkillLevelUpInfoPanel::Hide() { Parts::SetShown(sceneObject(), false); }

bool UISkillLevelUpInfoPanel::IsShow() const { return sceneObject()->activeInHierarchy(); }
