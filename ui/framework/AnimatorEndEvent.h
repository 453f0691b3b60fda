#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
}

namespace Core::AnimatorUtilly {

// Watches the animator on its object from creation and reports, once, when
// every layer has played to its end (a looping state past 1 counts).
class AnimatorEndEvent : public engine::Behaviour {
 public:
  AnimatorEndEvent* SetOnEnd(std::function<void()> on_end);

 protected:
  void Awake() override;

 private:
  engine::Routine Watch();

  engine::Ref<engine::Animator> _animator;
  std::function<void()> _onEnd;
  engine::RoutineHandle _routine;
};

}  // namespace Core::AnimatorUtilly
