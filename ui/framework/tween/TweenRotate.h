#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "ui/framework/tween/TweenerBase.h"

// Turns the target's world Euler angles from from_ to to_ (degrees).
class TweenRotate : public TweenerBase {
 public:
  engine::Vector3 from_;
  engine::Vector3 to_;
  engine::Ref<engine::SceneObject> _go;

  void OnReset() override;
  void OnStart(std::function<void()> startAction, std::function<void()> finishAction) override;

 protected:
  void OnDestroy() override;
};
