#pragma once

#include "engine/core/Ref.h"
#include "ui/framework/tween/TweenerBase.h"

// Fades the alpha of the target's plain text label from from_ to to_;
// nothing without one.
class TweenerTextAlphaUI : public TweenerBase {
 public:
  float from_ = 0.0f;
  float to_ = 1.0f;
  engine::Ref<engine::RectTransform> _rt;

  void OnReset() override;
  void OnStart(std::function<void()> startAction, std::function<void()> finishAction) override;

 protected:
  void OnDestroy() override;
};
