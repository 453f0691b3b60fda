#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/tween/TweenHandle.h"
#include "ui/framework/tween/TweenerType.h"

namespace engine {
class RectTransform;
class SceneObject;
}  // namespace engine

// The base of the tween components: the settings every tween of the family
// gets the same way (delay, loop kind, repeat count, real time, ease or
// curve, the completion: the caller's finish action, then finishEvent_).
// A component plays by itself when enabled unless a tween group holds it;
// under a group its target is its parent object.
class TweenerBase : public engine::Behaviour {
 public:
  engine::TweenHandle tween_;
  bool isAutoPlay_ = true;
  float duration_ = 1.0f;
  float delay_ = 0.0f;
  TweenerType easingType_ = TweenerType::linear;
  std::function<float(float)> animationCurve_;
  TweenerType loopType_ = TweenerType::once;
  int repeat_ = -1;
  bool ignoreTimeScale_ = false;
  bool startReset_ = true;
  engine::Event<> finishEvent_;
  bool isGroupPlay_ = false;

  // Puts the target into the state the animation starts from.
  virtual void OnReset() {}
  // Starts the animation; finishAction runs once at completion, before
  // finishEvent_. startAction is accepted and not used.
  virtual void OnStart(std::function<void()> startAction, std::function<void()> finishAction);

  void TweenStop();
  void TweenStop(engine::RectTransform* rt);
  void TweenStop(engine::SceneObject* go);
  // The running tween ends at the engine's next update, on its end values.
  void TweenSkip();
  void SetBaseData(engine::TweenHandle& tween, std::function<void()> startAction, std::function<void()> finishAction);

  // The object animated: this one, or its parent under a tween group.
  engine::SceneObject* Target() const;
  engine::RectTransform* TargetRect() const;

 protected:
  void OnEnable() override;
};
