#pragma once

#include <string>

#include "engine/core/Behaviour.h"

// A stand-alone frame-time label: the frame time smoothed over frames,
// drawn each frame at the screen's top left with the engine's
// immediate-mode GUI as "<ms> ms (<fps> fps)", 2% of the screen high.
class FPSDisplay : public engine::Behaviour {
 public:
  static constexpr float kSmoothing = 0.1f;

  float deltaTime = 0.0f;

  // The label's text for a smoothed frame time (0 fps before any frame).
  static std::string Text(float deltaTime);

 protected:
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnGUI();

  int _guiId = 0;
};
