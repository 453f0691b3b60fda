#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "ui/framework/tween/TweenerBase.h"

// Turns the target by addValue_ degrees about its local axis_, from its
// from_ angles unless ignoreBase_.
class TweenerRotateUI : public TweenerBase {
 public:
  engine::Vector3 axis_{0.0f, 0.0f, 1.0f};
  engine::Vector3 from_;
  bool ignoreBase_ = false;
  float addValue_ = 0.0f;
  engine::Ref<engine::SceneObject> _go;

  void OnReset() override;
  void OnStart(std::function<void()> startAction, std::function<void()> finishAction) override;

 protected:
  void OnDestroy() override;
};
