#pragma once

#include "ui/framework/tween/TweenerBase.h"

// Fades the alpha of the target's canvas group from from_ to to_.
class TweenerAlphaCanvasUI : public TweenerBase {
 public:
  float from_ = 0.0f;
  float to_ = 1.0f;

  void OnReset() override;
  void OnStart(std::function<void()> startAction, std::function<void()> finishAction) override;
};
