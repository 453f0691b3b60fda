/*
 * Tints a UI rectangle's graphics; _rt remembers the rectangle of the last start so that the next
 * start and OnDestroy can cancel its tween.
 */
#include "ui/framework/tween/TweenerColorUI.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTween.h"

void TweenerColorUI::OnReset() {
  engine::SceneObject* target = Target();
  if (auto* image = target->GetComponent<engine::Image>()) image->SetColor(from_);
  if (auto* raw = target->GetComponent<engine::RawImage>()) raw->SetColor(from_);
}

void TweenerColorUI::OnStart(std::function<void()> startAction, std::function<void()> finishAction) {
  // Comes before OnReset, or the running tint could overwrite the reset colour.
  TweenStop(_rt.Get());
  if (startReset_) OnReset();
  engine::RectTransform* rt = TargetRect();
  _rt = rt;
  // No rectangle, no tween and no completion.
  if (!rt) return;
  tween_ = engine::UiTween::Tint(rt, to_, duration_).SetFrom(from_);
  SetBaseData(tween_, std::move(startAction), std::move(finishAction));
}

void TweenerColorUI::OnDestroy() { TweenStop(_rt.Get()); }
