/*
 * Fades a UI rectangle: OnReset writes from_ into the graphics directly, and OnStart cancels the
 * old tween before that reset so that it can't overwrite the value.
 */
#include "ui/framework/tween/TweenerAlphaUI.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTween.h"

namespace {

// Changes only the alpha and keeps the colour; a null graphic is accepted, since a target may lack
// some of the three kinds.
void SetAlpha(engine::Graphic* graphic, float alpha) {
  if (!graphic) return;
  engine::Color c = graphic->color();
  c.a = alpha;
  graphic->SetColor(c);
}

}  // namespace

void TweenerAlphaUI::OnReset() {
  engine::SceneObject* target = Target();
  SetAlpha(target->GetComponent<engine::Image>(), from_);
  SetAlpha(target->GetComponent<engine::RawImage>(), from_);
  SetAlpha(target->GetComponent<engine::Text>(), from_);
}

void TweenerAlphaUI::OnStart(std::function<void()> startAction, std::function<void()> finishAction) {
  TweenStop(_rt.Get());
  if (startReset_) OnReset();
  engine::RectTransform* rt = TargetRect();
  _rt = rt;
  if (_isPlaying && engine::Tween::IsTweening(sceneObject())) engine::Tween::Cancel(sceneObject());
  _isPlaying = true;
  // No rectangle means no tween, and finishAction is not called.
  if (!rt) return;
  tween_ = engine::UiTween::Alpha(rt, to_, duration_).SetFrom(from_);
  SetBaseData(tween_, std::move(startAction), std::move(finishAction));
}

void TweenerAlphaUI::OnDestroy() { TweenStop(_rt.Get()); }
