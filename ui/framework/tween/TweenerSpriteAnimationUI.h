#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "ui/framework/tween/TweenerBase.h"

namespace engine {
class Sprite;
}

// Shows sprites_ in turn on the target's image, duration_ seconds each.
class TweenerSpriteAnimationUI : public TweenerBase {
 public:
  std::vector<engine::Ref<engine::Sprite>> sprites_;
  engine::Ref<engine::RectTransform> _rt;

  void OnStart(std::function<void()> startAction, std::function<void()> finishAction) override;

 protected:
  void OnDestroy() override;
};
