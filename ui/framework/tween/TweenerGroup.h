#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class TweenerBase;

// Tween components played as one unit: every tween component on this
// object and below it (active objects, in hierarchy order) is taken over
// when the group wakes, so that none plays by itself and each animates its
// parent.
class TweenerGroup : public engine::Behaviour {
 public:
  // How long the group counts as playing inside a group set.
  float duration_ = 0.0f;
  std::function<void()> finishAction_;

  float Duration() const { return duration_; }
  const std::vector<engine::Ref<TweenerBase>>& TweenArray() const { return tweenArray_; }
  // Fills the array (once; also done when the group wakes).
  void Collect();
  void OnTimeOver();

 protected:
  void Awake() override { Collect(); }

 private:
  std::vector<engine::Ref<TweenerBase>> tweenArray_;
  bool collected_ = false;
};
