#include "ui/framework/AnimatorEndEvent.h"

#include "engine/core/SceneObject.h"
#include "ui/framework/IUIAnimator.h"
#include "ui/framework/UIFrameworkServices.h"

namespace Core::AnimatorUtilly {

void AnimatorEndEvent::Awake() {
  _animator = IUIAnimator::FindOn(sceneObject());
  if (!_animator)
    if (const auto& add = UIFrameworkServices::Get().addAnimator) _animator = add(sceneObject());
  _animatorLife = dynamic_cast<engine::Object*>(_animator);
  if (_routine.IsRunning()) StopRoutine(_routine);
  _routine = StartRoutine(Watch());
}

AnimatorEndEvent* AnimatorEndEvent::SetOnEnd(std::function<void()> on_end) {
  _onEnd = std::move(on_end);
  return this;
}

engine::Routine AnimatorEndEvent::Watch() {
  if (!_animator || !_animatorLife) co_return;
  const int layers = _animator->layerCount();
  while (true) {
    if (!_animatorLife) co_return;
    int ended = 0;
    for (int i = 0; i < layers; ++i)
      if (_animator->GetCurrentState(i).normalizedTime >= 1.0f) ++ended;
    if (ended >= layers) break;
    co_await engine::NextFrame();
  }
  if (_onEnd) _onEnd();
}

}  // namespace Core::AnimatorUtilly
