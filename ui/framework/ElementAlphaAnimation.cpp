/*
 * Runs the blink as a coroutine steered by the playing flag. Play on an inactive object just sets
 * the flag, and OnEnable then starts the routine. Stop clears the flag, and the routine restores
 * the alpha and ends at its next step.
 */
#include "ui/framework/ElementAlphaAnimation.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace Core::UI::View::Element {

const std::vector<engine::Ref<engine::Graphic>>& ElementAlphaAnimation::Graphics() {
  if (!_lookedUp) {
    // Set even when nothing is found, so the search runs once; graphics added afterwards are not
    // picked up.
    _lookedUp = true;
    std::vector<engine::Graphic*> found = includeChildren ? sceneObject()->GetComponentsInChildren<engine::Graphic>(true)
                                                          : sceneObject()->GetComponents<engine::Graphic>();
    for (engine::Graphic* g : found) _graphics.emplace_back(g);
  }
  return _graphics;
}

void ElementAlphaAnimation::SetAlpha(float alpha) {
  for (const auto& ref : Graphics()) {
    if (engine::Graphic* g = ref.Get()) {
      engine::Color c = g->color();
      c.a = alpha;
      g->SetColor(c);
    }
  }
}

void ElementAlphaAnimation::Play() {
  _playing = true;
  if (_routine.IsRunning()) StopRoutine(_routine);
  if (sceneObject()->activeInHierarchy()) _routine = StartRoutine(Blink());
}

void ElementAlphaAnimation::OnEnable() {
  if (_playing && !_routine.IsRunning()) _routine = StartRoutine(Blink());
}

void ElementAlphaAnimation::OnDisable() {
  _playing = false;
  if (_routine.IsRunning()) StopRoutine(_routine);
}

engine::Routine ElementAlphaAnimation::Blink() {
  float t = 0.0f;
  while (true) {
    if (!_playing) {
      SetAlpha(static_cast<float>(A));
      co_return;
    }
    t += engine::Time::deltaTime();
    if (t > 2.0f * D) t -= 2.0f * D;
    // With D = 1 and A = 255, t = 0.25 gives 0.75, t = 1 gives 0 and t = 1.5 gives 0.5.
    SetAlpha(std::fabs(t - D) * 255.0f / static_cast<float>(A));
    co_await engine::NextFrame();
  }
}

}  // namespace Core::UI::View::Element
