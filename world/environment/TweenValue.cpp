/*
 * Advances a playing tween by frame time until factor 1; a duration of zero or less finishes at
 * once.
 */
#include "world/environment/TweenValue.h"

#include <algorithm>

#include "engine/core/Time.h"

void TweenValue::Update() {
  if (!playing_) return;
  factor_ = duration > 0.0f ? std::min(1.0f, factor_ + engine::Time::deltaTime() / duration) : 1.0f;
  if (factor_ >= 1.0f) playing_ = false;
}
