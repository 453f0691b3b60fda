/*
 * Holds what the tween components share. A derived OnStart builds tween_ and passes it to
 * SetBaseData, which applies the common settings and the completion; isGroupPlay_ decides which
 * object Target returns and whether enabling may start the tween.
 */
#include "ui/framework/tween/TweenerBase.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

void TweenerBase::OnStart(std::function<void()> /*startAction*/, std::function<void()> /*finishAction*/) {
  if (startReset_) OnReset();
}

void TweenerBase::OnEnable() {
  if (isAutoPlay_ && !isGroupPlay_) OnStart(nullptr, nullptr);
}

void TweenerBase::TweenStop() {
  // This overload cancels one tween by its handle; the others cancel by the object it is bound to.
  if (tween_.id() != 0) engine::Tween::Cancel(tween_);
}

void TweenerBase::TweenStop(engine::RectTransform* rt) {
  if (rt && engine::Tween::IsTweening(rt)) engine::Tween::Cancel(static_cast<const engine::Object*>(rt));
}

void TweenerBase::TweenStop(engine::SceneObject* go) {
  if (go && engine::Tween::IsTweening(go)) engine::Tween::Cancel(static_cast<const engine::Object*>(go));
}

void TweenerBase::TweenSkip() {
  // A tween that is no longer active is left alone.
  if (tween_.IsActive()) tween_.SetDuration(0.0f);
}

void TweenerBase::SetBaseData(engine::TweenHandle& tween, std::function<void()> /*startAction*/,
                              std::function<void()> finishAction) {
  tween.SetDelay(delay_).SetLoop(ToLoop(loopType_)).SetRepeat(repeat_).SetIgnoreTimeScale(ignoreTimeScale_);
  if (easingType_ == TweenerType::animationCurve && animationCurve_) {
    tween.SetEase(animationCurve_);
  } else {
    tween.SetEase(ToEase(easingType_));
  }
  // The reference is checked after finishAction, which may have destroyed this component.
  engine::Ref<TweenerBase> self(this);
  tween.SetOnComplete([self, finishAction = std::move(finishAction)] {
    if (finishAction) finishAction();
    if (TweenerBase* me = self.Get()) me->finishEvent_.Invoke();
  });
}

engine::SceneObject* TweenerBase::Target() const {
  engine::SceneObject* own = sceneObject();
  if (!isGroupPlay_) return own;
  engine::Transform* parent = own->transform()->parent();
  // A grouped tween on an object without a parent animates that object itself.
  return parent ? parent->sceneObject() : own;
}

engine::RectTransform* TweenerBase::TargetRect() const { return engine::RectTransform::Of(Target()); }
