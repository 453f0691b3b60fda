/*
 * Jitters a rectangle around a drifting centre. A 0-to-1 value tween drives OnUpdate, which takes
 * positions from Goal and either sets them directly or starts short step tweens towards them.
 * finishEvent_ then leads to OnFinishProc, which puts the rectangle exactly at the end position
 * fixed at the start.
 */
#include "ui/framework/tween/TweenerShakeUI.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTween.h"

void TweenerShakeUI::OnStart(std::function<void()> startAction, std::function<void()> finishAction) {
  TweenStop(_go.Get());
  // One finish listener at a time: a shake cut short leaves none behind.
  if (finishListener_) finishEvent_.Remove(finishListener_);
  finishListener_ = finishEvent_.Add(this, &TweenerShakeUI::OnFinishProc);
  if (startReset_) OnReset();
  engine::RectTransform* rt = TargetRect();
  if (!rt) return;
  // The end is computed after any reset and before the first jitter, so the shake cannot shift it.
  posFinishPos_ = rt->anchoredPosition() + moveOffset_;
  _go = rt->sceneObject();
  origin_ = rt->anchoredPosition();
  phase_ = 0.0f;
  engine::Ref<TweenerShakeUI> self(this);
  tween_ = engine::Tween::Value(rt->sceneObject(), 0.0f, 1.0f, duration_, [self](float p) {
    if (TweenerShakeUI* me = self.Get()) me->OnUpdate(p);
  });
  SetBaseData(tween_, std::move(startAction), std::move(finishAction));
}

// With origin 10, intensity 4, offset 20 and u.x 1, p 0.5 gives 10 + 2 + 10 = 22 and p 1 gives 30.
engine::Vector2 TweenerShakeUI::Goal(float p) const {
  const engine::Vector2 u = engine::Random::insideUnitCircle();
  const engine::Vector2 v = engine::Random::insideUnitCircle();
  return {origin_.x + (1.0f - p) * u.x * intensity_.x + p * moveOffset_.x,
          origin_.y + (1.0f - p) * v.y * intensity_.y + p * moveOffset_.y};
}

void TweenerShakeUI::OnUpdate(float p) {
  engine::RectTransform* rt = engine::RectTransform::Of(_go.Get());
  if (!rt) return;
  if (durationPerShakingCount_ == -1) {
    rt->SetAnchoredPosition(Goal(p));
    return;
  }
  const int n = durationPerShakingCount_ > 1 ? durationPerShakingCount_ : 1;
  const float stepTime = duration_ / static_cast<float>(n);
  // A step starts only at phase 0. With stepTime 0.25 and frames of 0.1 the phase runs 0.4, 0.8,
  // 1.2 and wraps to 0, so a step begins every third update.
  if (phase_ == 0.0f) {
    const engine::Vector2 goal = Goal(p);
    stepTween_ = engine::UiTween::MoveAnchored3D(rt, {goal.x, goal.y, 0.0f}, stepTime);
  }
  phase_ += stepTime > 0.0f ? engine::Time::deltaTime() / stepTime : 1.0f;
  if (phase_ > 1.0f) phase_ = 0.0f;
}

// A step still under way would move the rectangle off its end position.
void TweenerShakeUI::OnFinishProc() {
  if (stepTween_.IsActive()) stepTween_.Cancel();
  if (engine::RectTransform* rt = engine::RectTransform::Of(_go.Get())) rt->SetAnchoredPosition(posFinishPos_);
  finishEvent_.Remove(finishListener_);
  finishListener_ = {};
}

void TweenerShakeUI::OnDestroy() { TweenStop(_go.Get()); }
