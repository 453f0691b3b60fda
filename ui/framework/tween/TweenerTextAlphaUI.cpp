/*
 * Fades a text label by its alpha alone; _rt keeps the rectangle of the latest start for the next
 * TweenStop.
 */
#include "ui/framework/tween/TweenerTextAlphaUI.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTween.h"

void TweenerTextAlphaUI::OnReset() {
  if (auto* text = Target()->GetComponent<engine::Text>()) {
    // The colour is read, changed in one channel and written back, so the label keeps its red,
    // green and blue.
    engine::Color c = text->color();
    c.a = from_;
    text->SetColor(c);
  }
}

void TweenerTextAlphaUI::OnStart(std::function<void()> startAction, std::function<void()> finishAction) {
  TweenStop(_rt.Get());
  if (startReset_) OnReset();
  _rt = TargetRect();
  auto* text = Target()->GetComponent<engine::Text>();
  if (!text) return;
  tween_ = engine::UiTween::Alpha(text, to_, duration_).SetFrom(from_);
  SetBaseData(tween_, std::move(startAction), std::move(finishAction));
}

void TweenerTextAlphaUI::OnDestroy() { TweenStop(_rt.Get()); }
