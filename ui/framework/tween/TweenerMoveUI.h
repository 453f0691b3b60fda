#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "ui/framework/tween/TweenerBase.h"

// Moves the target rectangle's anchored position from from_ to to_.
class TweenerMoveUI : public TweenerBase {
 public:
  engine::Vector3 from_;
  engine::Vector3 to_;
  engine::Ref<engine::RectTransform> _rt;

  void OnReset() override;
  void OnStart(std::function<void()> startAction, std::function<void()> finishAction) override;

 protected:
  void OnDestroy() override;
};
