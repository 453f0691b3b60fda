/*
 * Starts an animator state and polls it once a frame from a routine on the host, which then fires
 * the two end callbacks. _life refers to the same animator as the raw _controller and is tested
 * before that pointer is used.
 */
#include "ui/framework/AnimatorController.h"

namespace UI::Common {

AnimatorController::AnimatorController(engine::Behaviour* host, engine::SceneObject* findRoot)
    : BaseAnimationController<engine::Animator>(host, findRoot),
      _life(_controller) {}

void AnimatorController::Play(const AnimationData& data) {
  _data = data;
  engine::Behaviour* host = _target.Get();
  if (!_life || !host) return;
  _controller->Play(data.animationName, data.layer, data.startNormalizedTime);
  if (_routine.IsRunning()) host->StopRoutine(_routine);
  _routine = host->StartRoutine(Check(_life, _data));
}

void AnimatorController::Stop() {
  if (_life) _controller->StopPlayback();
}

// Both arguments are copies, so a new Play that overwrites _data cannot change a watch already
// under way.
engine::Routine AnimatorController::Check(engine::Ref<engine::Animator> animator, AnimationData data) {
  co_await engine::NextFrame();
  while (animator && animator->GetCurrentAnimatorStateInfo(data.layer).normalizedTime < 1.0f)
    co_await engine::NextFrame();
  if (!animator) co_return;
  if (data.animationEndEvent) data.animationEndEvent(data.context);
  if (data.endDelayTime > 0.0f) co_await engine::Seconds(data.endDelayTime);
  if (data.normalizedTimeEndEvent) data.normalizedTimeEndEvent(data.context);
}

}  // namespace UI::Common
