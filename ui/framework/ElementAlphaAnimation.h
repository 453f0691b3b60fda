#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Graphic.h"

namespace Core::UI::View::Element {

// Blinks its graphics: the alpha is a triangle wave of period 2 D falling
// from 1 to 0 and back (alpha = |t - D| x 255 / A). Stopping sets the alpha
// to A itself (any A of 1 or more reads as opaque).
class ElementAlphaAnimation : public engine::Behaviour {
 public:
  int A = 255;
  float D = 1.0f;
  bool includeChildren = false;

  void Play();
  void Stop() { _playing = false; }
  bool IsPlaying() const { return _playing; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine Blink();
  void SetAlpha(float alpha);
  const std::vector<engine::Ref<engine::Graphic>>& Graphics();

  bool _playing = false;
  engine::RoutineHandle _routine;
  std::vector<engine::Ref<engine::Graphic>> _graphics;
  bool _lookedUp = false;
};

}  // namespace Core::UI::View::Element
