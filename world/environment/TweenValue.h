#pragma once

#include "engine/core/Behaviour.h"

// A value tween of a scene object: while enabled and playing forward, its
// factor runs from 0 to 1 over `duration` seconds of frame time and its
// value from `from` to `to` (linear). The day control's lightning flash is
// one. Main thread only.
class TweenValue : public engine::Behaviour {
 public:
  float from = 0.0f;
  float to = 1.0f;
  float duration = 1.0f;

  // Back to the start: factor 0.
  void ResetToBeginning() { factor_ = 0.0f; }
  void PlayForward() { playing_ = true; }
  float tweenFactor() const { return factor_; }
  float value() const { return from + (to - from) * factor_; }

 protected:
  void Update() override;

 private:
  float factor_ = 0.0f;
  bool playing_ = false;
};
