#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "ui/framework/tween/TweenerBase.h"

// Scales the target's local scale from from_ to to_; with the tween engine
// at capacity the end scale is set at once.
class TweenerScale : public TweenerBase {
 public:
  engine::Vector3 from_{1.0f, 1.0f, 1.0f};
  engine::Vector3 to_{1.0f, 1.0f, 1.0f};
  engine::Ref<engine::SceneObject> _go;

  void OnStart(std::function<void()> startAction, std::function<void()> finishAction) override;

 protected:
  void OnDestroy() override;
};
