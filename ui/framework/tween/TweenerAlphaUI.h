#pragma once

#include "engine/core/Ref.h"
#include "ui/framework/tween/TweenerBase.h"

// Fades the UI alpha of the target rectangle (its image, raw image and
// plain text label) from from_ to to_.
class TweenerAlphaUI : public TweenerBase {
 public:
  float from_ = 0.0f;
  float to_ = 1.0f;
  bool _isPlaying = false;
  engine::Ref<engine::RectTransform> _rt;

  void OnReset() override;
  void OnStart(std::function<void()> startAction, std::function<void()> finishAction) override;

 protected:
  void OnDestroy() override;
};
