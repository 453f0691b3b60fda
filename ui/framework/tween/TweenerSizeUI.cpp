/*
 * Animates a rectangle's size delta through a 0-to-1 value tween whose callback blends the two
 * sizes itself.
 */
#include "ui/framework/tween/TweenerSizeUI.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

void TweenerSizeUI::SetSize(engine::RectTransform* rt, engine::Vector2 size) {
  if (rt) rt->SetSizeDelta(size);
}

void TweenerSizeUI::OnReset() { SetSize(TargetRect(), from_); }

void TweenerSizeUI::OnStart(std::function<void()> startAction, std::function<void()> finishAction) {
  TweenStop(_go.Get());
  if (startReset_) OnReset();
  engine::SceneObject* go = Target();
  _go = go;
  _rt = engine::RectTransform::Of(go);
  engine::Ref<engine::RectTransform> rt = _rt;
  // The ends are copied into the callback, so changing from_ or to_ during a run has no effect
  // until the next start. From 100 to 200, value 0.25 gives 125.
  const engine::Vector2 from = from_, to = to_;
  tween_ = engine::Tween::Value(go, 0.0f, 1.0f, duration_, [rt, from, to](float value) {
    SetSize(rt.Get(), {from.x + (to.x - from.x) * value, from.y + (to.y - from.y) * value});
  });
  SetBaseData(tween_, std::move(startAction), std::move(finishAction));
}

void TweenerSizeUI::OnDestroy() { TweenStop(_go.Get()); }
