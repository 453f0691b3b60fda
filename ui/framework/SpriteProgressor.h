#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiMaterial.h"

// Drives the "_Progress" property of its image's material (shared with
// every image that uses it), clamped to 0..1.
class SpriteProgressor : public engine::Behaviour {
 public:
  void Fill(float value);

 protected:
  void Awake() override;

 private:
  engine::Ref<engine::UiMaterial> _material;
};
