#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
class ReflectionProbe;
}  // namespace engine

// Access to the baked texture of the reflection probe on the same object.
class ReflectionProbeInfo : public engine::Behaviour {
 public:
  engine::Object* Tex0() const;
  void SetTex0(engine::Object* texture);

 private:
  void Awake() override;
  void Start() override;

  engine::Ref<engine::ReflectionProbe> _ReflectionProbe;
};
