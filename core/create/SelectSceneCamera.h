#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Camera;
}

// A camera of the character-select scene as far as the scene flow uses it:
// the engine camera on its object (made when the object has none), the
// layers it renders (its culling mask) and, for the camera that carries the
// virtual-camera brain, the default blend time between virtual cameras.
class SelectSceneCamera : public engine::Behaviour {
 public:
  float defaultBlendTime() const { return defaultBlendTime_; }
  // Also the blend of the brain on this object, when there is one (a time
  // of 0 or less cuts).
  void SetDefaultBlendTime(float seconds);

  engine::Camera* camera() const;
  // Layers outside 0..31 (a layer the project does not name) change nothing
  // and are not rendered.
  bool RendersLayer(int layer) const;
  void AddLayer(int layer);
  void RemoveLayer(int layer);

 protected:
  void Awake() override;

 private:
  float defaultBlendTime_ = 0.0f;
};
