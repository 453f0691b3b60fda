#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

// A filled image that moves smoothly to cur / target.
class UICommonGauge : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> _gaugeImageRect;

  void Show(float cur, float target);
  void Hide();
  float Target() const { return _gaugeWidthTarget; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  float _gaugeWidthTarget = 0.0f;
};
