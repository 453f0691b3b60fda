/*
 * Declares a tint component that resets, starts and cancels its tween through the hooks of
 * TweenerBase.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "ui/framework/tween/TweenerBase.h"

// Tints the target rectangle's graphics from from_ to to_.
class TweenerColorUI : public TweenerBase {
 public:
  // Both ends default to white, so a visible fade needs one of them set.
  engine::Color from_ = engine::Color::White();
  engine::Color to_ = engine::Color::White();
  engine::Ref<engine::RectTransform> _rt;

  void OnReset() override;
  void OnStart(std::function<void()> startAction, std::function<void()> finishAction) override;

 protected:
  void OnDestroy() override;
};
