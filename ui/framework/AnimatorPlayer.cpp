#include "ui/framework/AnimatorPlayer.h"

#include "assets/MirelAddressables.h"
#include "engine/assets/Asset.h"
#include "engine/core/SceneObject.h"
#include "ui/framework/IUIAnimator.h"
#include "ui/framework/UIFrameworkServices.h"

namespace Core::AnimatorPlayer {

void AnimatorPlayer::SetUp() {
  if (_isInit) return;
  _isInit = true;
  _animator = IUIAnimator::FindOn(sceneObject());
  if (!_animator)
    if (const auto& add = UIFrameworkServices::Get().addAnimator) _animator = add(sceneObject());
  _animatorLife = dynamic_cast<engine::Object*>(_animator);
}

engine::Asset* AnimatorPlayer::LoadAnimatorController(const std::string& path) {
  const auto& load = UIFrameworkServices::Get().loadAnimatorController;
  return load ? load(path) : nullptr;
}

void AnimatorPlayer::UnloadAnimatorController(engine::Asset* controller) { MirelAddressables::ReleaseAsset(controller); }

bool AnimatorPlayer::PlayOneShot(const std::string& controllerPath, const std::string& aniName, int layer,
                                 std::function<void()> onResult) {
  if (!_animator) SetUp();
  _EventEndAnimation = onResult;
  engine::Asset* controller = LoadAnimatorController(controllerPath);
  if (!controller || !_animator || !_animatorLife) return false;
  if (engine::Asset* old = _animator->controller()) {
    UnloadAnimatorController(old);
    _animator->SetController(nullptr);
  }
  _animator->SetController(controller);
  _animator->Play(aniName, layer, 0.0f);
  if (_routine.IsRunning()) StopRoutine(_routine);
  _routine = StartRoutine(Trace(aniName, layer, std::move(onResult)));
  return true;
}

engine::Routine AnimatorPlayer::Trace(std::string aniName, int layer, std::function<void()> onResult) {
  co_await engine::NextFrame();
  while (true) {
    if (!_animatorLife) co_return;
    const IUIAnimator::StateInfo state = _animator->GetCurrentState(layer);
    if (state.normalizedTime >= 1.0f || state.name != aniName) break;
    co_await engine::NextFrame();
  }
  _routine = engine::RoutineHandle();
  if (onResult) onResult();
}

void AnimatorPlayer::Release() {
  engine::Object::Destroy(this);
  if (_animatorLife && _animator) {
    if (engine::Asset* controller = _animator->controller()) UnloadAnimatorController(controller);
    _animator->SetController(nullptr);
    engine::Object::Destroy(_animatorLife.Get());
  }
  _animator = nullptr;
  _animatorLife = nullptr;
}

}  // namespace Core::AnimatorPlayer
