#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/tween/TweenHandle.h"
#include "ui/framework/tween/TweenerBase.h"

// Shakes the target rectangle's anchored position: a random jitter of
// intensity_ that shrinks to nothing while the rectangle drifts by
// moveOffset_, continuously (durationPerShakingCount_ -1) or in that many
// steps. At completion the rectangle stands at its start + moveOffset_.
class TweenerShakeUI : public TweenerBase {
 public:
  engine::Vector2 intensity_{1.0f, 1.0f};
  int durationPerShakingCount_ = -1;
  engine::Vector2 moveOffset_;
  engine::Vector2 posFinishPos_;
  engine::Ref<engine::SceneObject> _go;

  void OnStart(std::function<void()> startAction, std::function<void()> finishAction) override;

 protected:
  void OnDestroy() override;

 private:
  void OnUpdate(float p);
  void OnFinishProc();
  engine::Vector2 Goal(float p) const;

  engine::Vector2 origin_;
  float phase_ = 0.0f;
  engine::TweenHandle stepTween_;
  engine::EventToken finishListener_;
};
