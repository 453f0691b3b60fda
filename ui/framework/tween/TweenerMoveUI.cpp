/*
 * Animates an anchored position; _rt keeps the rectangle of the latest start for the later
 * TweenStop.
 */
#include "ui/framework/tween/TweenerMoveUI.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTween.h"

void TweenerMoveUI::OnReset() {
  if (engine::RectTransform* rt = TargetRect()) rt->SetAnchoredPosition({from_.x, from_.y});
}

void TweenerMoveUI::OnStart(std::function<void()> startAction, std::function<void()> finishAction) {
  TweenStop(_rt.Get());
  if (startReset_) OnReset();
  engine::RectTransform* rt = TargetRect();
  _rt = rt;
  // A target without a rectangle ends here, after the earlier tween was stopped, and no new one is
  // made.
  if (!rt) return;
  tween_ = engine::UiTween::MoveAnchored3D(rt, to_, duration_).SetFrom(from_);
  SetBaseData(tween_, std::move(startAction), std::move(finishAction));
}

void TweenerMoveUI::OnDestroy() { TweenStop(_rt.Get()); }
