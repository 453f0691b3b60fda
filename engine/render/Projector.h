#pragma once

#include <memory>

#include "engine/core/Behaviour.h"

namespace engine {

class Material;

// Projects its material onto what lies in front of it: a perspective or
// orthographic frustum. Nothing is drawn here; the state is real.
class Projector : public Behaviour {
 public:
  const std::shared_ptr<Material>& material() const { return material_; }
  void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

  bool orthographic = false;
  float orthographicSize = 10.0f;
  float fieldOfView = 60.0f;
  float nearClipPlane = 0.1f;
  float farClipPlane = 100.0f;

 private:
  std::shared_ptr<Material> material_;
};

}  // namespace engine
