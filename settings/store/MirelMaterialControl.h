#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class MeshRenderer;
class Slider;
class Toggle;
}  // namespace engine

// A tool component: gives its mesh a copy of its material, so that a
// slider and a toggle of the scene drive two of that copy's properties
// without touching the shared material.
class MirelMaterialControl : public engine::Behaviour {
 public:
  // The material's float "_UVSpeed1x" follows the slider.
  void UVSpeed1x();
  // The material keyword "USEALPHAPANNING" follows the toggle.
  void ToggleClick(engine::Toggle* toggle);

  engine::Ref<engine::MeshRenderer> _meshrenderer;
  engine::Ref<engine::Slider> _slidervalue;
  engine::Ref<engine::Toggle> _toggle;

 protected:
  void Start() override;
  void OnDestroy() override;
};
