#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "ui/framework/BaseAnimationController.h"

namespace UI::Common {

// Plays a state of an animator and reports its end (normalised time 1), then
// the end delay later (scaled seconds) the second callback.
class AnimatorController : public BaseAnimationController<engine::Animator> {
 public:
  AnimatorController(engine::Behaviour* host, engine::SceneObject* findRoot);
  void Play(const AnimationData& data) override;
  void Stop() override;

 private:
  static engine::Routine Check(engine::Ref<engine::Animator> animator, AnimationData data);

  engine::Ref<engine::Animator> _life;
};

}  // namespace UI::Common
