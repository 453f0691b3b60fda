#pragma once

#include "engine/core/Ref.h"
#include "ui/framework/tween/TweenerBase.h"

// Moves the target from one object's world position to another's, both
// read at the start.
class TweenerTargetMove : public TweenerBase {
 public:
  engine::Ref<engine::SceneObject> from_;
  engine::Ref<engine::SceneObject> to_;
  engine::Ref<engine::SceneObject> _go;

  void OnReset() override;
  void OnStart(std::function<void()> startAction, std::function<void()> finishAction) override;

 protected:
  void OnDestroy() override;
};
