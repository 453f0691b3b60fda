#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "ui/framework/tween/TweenerBase.h"

namespace engine {
class Template;
class Transform;
}  // namespace engine

// Attaches a copy of template_ under targetTransform_ (or the own parent)
// after delay_, placed at to_ (local with isLocal_, else world).
class TweenerAttachTemplate : public TweenerBase {
 public:
  engine::Vector3 to_;
  const engine::Template* template_ = nullptr;
  engine::Ref<engine::Transform> targetTransform_;
  bool isLocal_ = false;

  void OnStart(std::function<void()> startAction, std::function<void()> finishAction) override;

  // The copy made by the last attach step (for immediate use).
  engine::SceneObject* LastAttached() const { return lastAttached_.Get(); }

 protected:
  void OnDestroy() override;
  // Makes the copy under the parent; null when nothing was made.
  engine::SceneObject* Attach();
  virtual void Place(engine::SceneObject& made);

 private:
  engine::Ref<engine::SceneObject> lastAttached_;
};
