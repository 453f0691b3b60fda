#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Camera;
}

// A camera that renders without fog: fog goes off just before it renders
// and back to what it was just after.
class MirelNoFogCamera : public engine::Behaviour {
 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnPreRender(engine::Camera* camera);
  void OnPostRender(engine::Camera* camera);
  bool IsMine(const engine::Camera* camera) const;

  bool preFogState = false;
};
