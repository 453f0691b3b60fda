#include "ui/framework/AnimatorController.h"

#include <functional>

namespace UI::Common {
namespace {

IUIAnimator* FirstBelow(engine::SceneObject* root) {
  if (!root) return nullptr;
  if (IUIAnimator* a = IUIAnimator::FindOn(root)) return a;
  for (int i = 0; i < root->transform()->childCount(); ++i)
    if (IUIAnimator* a = FirstBelow(root->transform()->GetChild(i)->sceneObject())) return a;
  return nullptr;
}

}  // namespace

AnimatorController::AnimatorController(engine::Behaviour* host, engine::SceneObject* findRoot)
    : BaseAnimationController<IUIAnimator>(host, FirstBelow(findRoot)), _life(dynamic_cast<engine::Object*>(_controller)) {}

void AnimatorController::Play(const AnimationData& data) {
  _data = data;
  engine::Behaviour* host = _target.Get();
  if (!_controller || !_life || !host) return;
  _controller->Play(data.animationName, data.layer, data.startNormalizedTime);
  if (_routine.IsRunning()) host->StopRoutine(_routine);
  _routine = host->StartRoutine(Check(_life, _controller, _data));
}

void AnimatorController::Stop() {
  if (_controller && _life) _controller->StopPlayback();
}

engine::Routine AnimatorController::Check(engine::Ref<engine::Object> life, IUIAnimator* animator, AnimationData data) {
  co_await engine::NextFrame();
  while (life && animator->GetCurrentState(data.layer).normalizedTime < 1.0f) co_await engine::NextFrame();
  if (!life) co_return;
  if (data.animationEndEvent) data.animationEndEvent(data.context);
  if (data.endDelayTime > 0.0f) co_await engine::Seconds(data.endDelayTime);
  if (data.normalizedTimeEndEvent) data.normalizedTimeEndEvent(data.context);
}

}  // namespace UI::Common
