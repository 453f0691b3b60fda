/*
 * Sets up scale tweens that end at full size and play once, and rewinds them on demand.
 */
#include "ui/hud/menu/UIMessageTweens.h"

#include "engine/core/SceneObject.h"
#include "ui/framework/tween/TweenerScale.h"

namespace UI::Message {

TweenerScale* UIMessageTweens::AddScale(engine::SceneObject& object, const engine::Vector3& from, float duration) {
  auto* tween = object.AddComponent<TweenerScale>();
  tween->isAutoPlay_ = false;
  tween->from_ = from;
  tween->to_ = {1.0f, 1.0f, 1.0f};
  tween->duration_ = duration;
  tween->repeat_ = 1;
  return tween;
}

void UIMessageTweens::Restart(TweenerScale* tween) {
  if (!tween) return;
  // Disabling comes before OnStart, so a tween still running is stopped before it starts over.
  tween->SetEnabled(false);
  tween->OnStart(nullptr, nullptr);
}

}  // namespace UI::Message
