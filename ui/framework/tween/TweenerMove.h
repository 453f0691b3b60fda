#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "ui/framework/tween/TweenerBase.h"

// Moves the target's local (isLocal_) or world position from from_ to to_.
class TweenerMove : public TweenerBase {
 public:
  engine::Vector3 from_;
  engine::Vector3 to_;
  bool isLocal_ = false;
  engine::Ref<engine::SceneObject> _go;

  void OnReset() override;
  void OnStart(std::function<void()> startAction, std::function<void()> finishAction) override;

 protected:
  void OnDestroy() override;
};
