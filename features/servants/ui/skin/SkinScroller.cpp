/*
 * Moves a float position between cells and reports through two callbacks. ScrollTo only records
 * the start, target and time; Update does the moving, and a _duration above zero marks a scroll
 * under way.
 */
#include "features/servants/ui/skin/SkinScroller.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/tween/Easing.h"

bool SkinScroller::Approximately(float a, float b) {
  // The small floor matters at zero: for 0 and 0 the relative part is 0, and the strict comparison
  // below would call them unequal.
  const float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                                   8.0f * std::numeric_limits<float>::denorm_min());
  return std::fabs(b - a) < tolerance;
}

void SkinScroller::SetTotalCount(int count) { _totalCount = std::max(0, count); }

int SkinScroller::Clamp(int index) const { return _totalCount <= 0 ? 0 : std::clamp(index, 0, _totalCount - 1); }

void SkinScroller::SetPosition(float position) {
  _position = position;
  if (OnValueChanged) OnValueChanged(_position);
}

void SkinScroller::JumpTo(int index) {
  _duration = 0.0f;
  const int target = Clamp(index);
  SetPosition(static_cast<float>(target));
  if (OnSelectionChanged) OnSelectionChanged(target);
}

void SkinScroller::ScrollTo(int index, float duration, engine::Ease ease) {
  if (duration <= 0.0f) {
    JumpTo(index);
    return;
  }
  _from = _position;
  _target = Clamp(index);
  _elapsed = 0.0f;
  _duration = duration;
  _ease = ease;
}

void SkinScroller::Update(float deltaTime) {
  if (_duration <= 0.0f) return;
  _elapsed += deltaTime;
  const float t = std::min(1.0f, _elapsed / _duration);
  SetPosition(_from + (static_cast<float>(_target) - _from) * engine::Easing::Evaluate(_ease, t));
  if (t < 1.0f) return;
  // Cleared before the report, so a scroll the callback starts is not cancelled on return.
  _duration = 0.0f;
  if (OnSelectionChanged) OnSelectionChanged(_target);
}
