#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class MeshRenderer;
class Slider;
}  // namespace engine

// A terrain material test: two sliders set the cliff blend power and the
// blend tiling of its mesh renderer's material, and an immediate-mode
// "TEST" button plays the wave title.
class mireltestscene : public engine::Behaviour {
 public:
  static constexpr float kX = 500.0f, kY = 250.0f, kWidth = 200.0f, kHeight = 30.0f;
  static constexpr const char* kWaveTitle = "WAVE START!!!";
  static constexpr float kWaveSeconds = 0.3f;

  engine::Ref<engine::MeshRenderer> meshRenderer;
  engine::Ref<engine::Slider> powerSlider;
  engine::Ref<engine::Slider> tileSlider;

  void blendpower();
  void blendtile();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetMaterialFloat(const char* name, const engine::Slider* slider);

  int _guiId = 0;
};
