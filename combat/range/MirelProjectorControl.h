#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class Material;
class Projector;
}  // namespace engine

// Gives the projector of its object a material of its own and writes the
// alpha ("_Alpha") and the colour ("_Color") set on it into that material
// whenever they change (templates and animations set them). Each physics
// step.
class MirelProjectorControl : public engine::Behaviour {
 public:
  engine::Ref<engine::Projector> projector;
  float alpha = 1.0f;
  engine::Color color{0.0f, 0.0f, 0.0f, 0.0f};

  const std::shared_ptr<engine::Material>& OwnMaterial() const { return _copy; }

 protected:
  void Start() override;
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  float appliedAlpha = -1.0f;
  engine::Color appliedColor{0.0f, 0.0f, 0.0f, 0.0f};
  std::shared_ptr<engine::Material> _copy;
};
