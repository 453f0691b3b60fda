#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "ui/framework/tween/TweenerBase.h"

// Sizes the target rectangle from from_ to to_ (its size delta, whatever
// its anchors); overshooting eases overshoot the size too.
class TweenerSizeUI : public TweenerBase {
 public:
  engine::Vector2 from_;
  engine::Vector2 to_;
  engine::Ref<engine::SceneObject> _go;
  engine::Ref<engine::RectTransform> _rt;

  static void SetSize(engine::RectTransform* rt, engine::Vector2 size);
  void OnReset() override;
  void OnStart(std::function<void()> startAction, std::function<void()> finishAction) override;

 protected:
  void OnDestroy() override;
};
