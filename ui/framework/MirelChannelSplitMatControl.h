#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiMaterial.h"

// Keeps its image's own copy of the material and writes "_Float" into it
// once per change (checked every fixed step).
class MirelChannelSplitMatControl : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> _image;
  float _Float = 1.0f;

  engine::UiMaterial* Material() const { return _material.get(); }
  void Step();

 protected:
  void Start() override;
  void FixedUpdate() override { Step(); }
  void OnDestroy() override;

 private:
  std::unique_ptr<engine::UiMaterial> _material;
  float _applied = -1.0f;
};
