#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "ui/framework/tween/TweenerBase.h"

// Tints the target's plain text label from from_ to to_; nothing without one.
class TweenerTextColorUI : public TweenerBase {
 public:
  engine::Color from_ = engine::Color::White();
  engine::Color to_ = engine::Color::White();
  engine::Ref<engine::RectTransform> _rt;

  void OnStart(std::function<void()> startAction, std::function<void()> finishAction) override;

 protected:
  void OnDestroy() override;
};
