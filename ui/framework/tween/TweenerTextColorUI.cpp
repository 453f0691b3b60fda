/*
 * Blends a text label between two colours. An earlier tween is stopped before the label is looked
 * up, so a target without a label still ends the run before it.
 */
#include "ui/framework/tween/TweenerTextColorUI.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTween.h"

void TweenerTextColorUI::OnStart(std::function<void()> startAction, std::function<void()> finishAction) {
  TweenStop(_rt.Get());
  if (startReset_) OnReset();
  _rt = TargetRect();
  auto* text = Target()->GetComponent<engine::Text>();
  if (!text) return;
  tween_ = engine::UiTween::Tint(text, to_, duration_).SetFrom(from_);
  SetBaseData(tween_, std::move(startAction), std::move(finishAction));
}

void TweenerTextColorUI::OnDestroy() { TweenStop(_rt.Get()); }
