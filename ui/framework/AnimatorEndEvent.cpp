/*
 * Polls the layers of the object's animator once a frame and calls _onEnd when all are at or past
 * their end in the same frame. Awake starts the routine, and the callback is read only at the
 * finish.
 */
#include "ui/framework/AnimatorEndEvent.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"

namespace Core::AnimatorUtilly {

void AnimatorEndEvent::Awake() {
  engine::Animator* animator = sceneObject()->GetComponent<engine::Animator>();
  if (!animator) animator = sceneObject()->AddComponent<engine::Animator>();
  _animator = animator;
  if (_routine.IsRunning()) StopRoutine(_routine);
  _routine = StartRoutine(Watch());
}

AnimatorEndEvent* AnimatorEndEvent::SetOnEnd(std::function<void()> on_end) {
  _onEnd = std::move(on_end);
  return this;
}

engine::Routine AnimatorEndEvent::Watch() {
  if (!_animator) co_return;
  const int layers = _animator->layerCount();
  while (true) {
    engine::Animator* animator = _animator.Get();
    if (!animator) co_return;
    int ended = 0;
    for (int i = 0; i < layers; ++i)
      if (animator->GetCurrentAnimatorStateInfo(i).normalizedTime >= 1.0f) ++ended;
    // With two layers at 1.2 and 0.8, ended is 1 and the wait goes on; with no layers, 0 >= 0 ends
    // it on the first pass.
    if (ended >= layers) break;
    co_await engine::NextFrame();
  }
  if (_onEnd) _onEnd();
}

}  // namespace Core::AnimatorUtilly
