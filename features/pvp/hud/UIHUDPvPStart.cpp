#include "features/pvp/hud/UIHUDPvPStart.h"

#include <cmath>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "ui/framework/UiParts.h"

namespace UI::HUD::Pvp {

void UIHUDPvPStart::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({400, 300});
  auto* view = root.AddComponent<UIHUDPvPStart>();
  engine::SceneObject* animator = UiParts::Rect(root.transform(), "_animatorRoot", {300, 300}, {0, 0});
  view->_animatorRoot = animator;
  view->_countLabel = UiParts::RichLabel(animator->transform(), "_countLabel", {300, 200}, {0, 0}, 120);
  root.SetActive(wasActive);
}

void UIHUDPvPStart::Awake() { UiParts::Show(_animatorRoot.Get(), false); }

UIHUDPvPStart* UIHUDPvPStart::SetTime(std::int64_t remain_sec) {
  _remainSec = remain_sec;
  _elapsed = 0;
  UiParts::Show(_animatorRoot.Get(), false);
  return this;
}

bool UIHUDPvPStart::IsCountingDown() const {
  const engine::SceneObject* root = _animatorRoot.Get();
  return root && root->activeSelf();
}

void UIHUDPvPStart::Update() {
  _elapsed += engine::Time::deltaTime();
  const float left = static_cast<float>(_remainSec) - _elapsed;
  if (left > static_cast<float>(_countDownRemainTime)) return;
  UiParts::Show(_animatorRoot.Get(), left > 0);
  if (left > 0) UiParts::SetText(_countLabel.Get(), std::to_string(static_cast<int>(std::ceil(left))));
}

}  // namespace UI::HUD::Pvp
