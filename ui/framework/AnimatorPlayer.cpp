/*
 * Puts a loaded controller into the object's animator, plays one state and polls it until it ends.
 * The animator is found or added once, by Start or by the first PlayOneShot, whichever comes
 * first. A successful play stops the running Trace routine and hands the callback to a new one.
 * Release gives back the controller and destroys both components.
 */
#include "ui/framework/AnimatorPlayer.h"

#include "assets/MirelAddressables.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Asset.h"
#include "engine/core/SceneObject.h"
#include "services/AssetsFace.h"

namespace Core::AnimatorPlayer {
namespace {

engine::Asset* ControllerOf(const engine::Animator* animator) {
  return dynamic_cast<engine::Asset*>(animator->runtimeAnimatorController());
}

}  // namespace

void AnimatorPlayer::SetUp() {
  // The flag is not reset, so once the animator is destroyed no new one is made and PlayOneShot
  // returns false.
  if (_isInit) return;
  _isInit = true;
  engine::Animator* animator = sceneObject()->GetComponent<engine::Animator>();
  if (!animator) animator = sceneObject()->AddComponent<engine::Animator>();
  _animator = animator;
}

engine::Asset* AnimatorPlayer::LoadAnimatorController(const std::string& path) {
  return dynamic_cast<engine::Asset*>(AssetsFace::Get().LoadAsset(path));
}

void AnimatorPlayer::UnloadAnimatorController(engine::Asset* controller) { AssetsFace::Get().ReleaseAsset(controller); }

bool AnimatorPlayer::PlayOneShot(const std::string& controllerPath, const std::string& aniName, int layer,
                                 std::function<void()> onResult) {
  if (!_animator) SetUp();
  _EventEndAnimation = onResult;
  engine::Asset* controller = LoadAnimatorController(controllerPath);
  engine::Animator* animator = _animator.Get();
  // The new controller is loaded before the old one is released, so a failed load leaves the
  // current controller in place.
  if (!controller || !animator) return false;
  if (engine::Asset* old = ControllerOf(animator)) {
    UnloadAnimatorController(old);
    animator->SetController(nullptr);
  }
  animator->SetController(controller);
  animator->Play(aniName, layer, 0.0f);
  if (_routine.IsRunning()) StopRoutine(_routine);
  _routine = StartRoutine(Trace(aniName, layer, std::move(onResult)));
  return true;
}

engine::Routine AnimatorPlayer::Trace(std::string aniName, int layer, std::function<void()> onResult) {
  co_await engine::NextFrame();
  while (true) {
    engine::Animator* animator = _animator.Get();
    if (!animator) co_return;
    const engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(layer);
    if (state.normalizedTime >= 1.0f || state.name != aniName) break;
    co_await engine::NextFrame();
  }
  // Cleared before the callback, so a callback that calls PlayOneShot does not stop the routine it
  // is running in.
  _routine = engine::RoutineHandle();
  if (onResult) onResult();
}

void AnimatorPlayer::Release() {
  // The members below are still used after this call, which relies on Destroy not deleting the
  // component at once.
  engine::Object::Destroy(this);
  if (engine::Animator* animator = _animator.Get()) {
    if (engine::Asset* controller = ControllerOf(animator)) UnloadAnimatorController(controller);
    animator->SetController(nullptr);
    engine::Object::Destroy(animator);
  }
  _animator = nullptr;
}

}  // namespace Core::AnimatorPlayer
