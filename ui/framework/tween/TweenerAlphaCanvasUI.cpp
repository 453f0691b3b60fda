/*
 * Fades a canvas group through one tween on the target, resetting the alpha first when startReset_
 * is set.
 */
#include "ui/framework/tween/TweenerAlphaCanvasUI.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTween.h"

void TweenerAlphaCanvasUI::OnReset() {
  if (auto* group = Target()->GetComponent<engine::CanvasGroup>()) group->SetAlpha(from_);
}

// A restart replaces the running fade rather than running beside it.
void TweenerAlphaCanvasUI::OnStart(std::function<void()> startAction, std::function<void()> finishAction) {
  TweenStop();
  if (startReset_) OnReset();
  auto* group = Target()->GetComponent<engine::CanvasGroup>();
  // Without a canvas group nothing starts, so neither finishAction nor finishEvent_ runs.
  if (!group) return;
  tween_ = engine::UiTween::Alpha(group, to_, duration_).SetFrom(from_);
  SetBaseData(tween_, std::move(startAction), std::move(finishAction));
}
