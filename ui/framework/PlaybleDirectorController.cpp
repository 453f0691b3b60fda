/*
 * Subscribes to a director's stopped event for one run and passes the stop on to the animation
 * data's callback.
 */
#include "ui/framework/PlaybleDirectorController.h"

#include "services/InputCameraFace.h"

namespace UI::Common {

PlaybleDirectorController::PlaybleDirectorController(engine::Behaviour* host, engine::SceneObject* findRoot)
    : BaseAnimationController<engine::PlayableDirector>(host, findRoot),
      _life(_controller) {}

void PlaybleDirectorController::Play(const AnimationData& data) {
  _data = data;
  if (!_life) return;
  // Drops the previous subscription, so playing twice does not report one stop twice.
  Unsubscribe();
  _token = _controller->stopped().Add([this](engine::PlayableDirector*) {
    if (_data.animationEndEvent) _data.animationEndEvent(_data.context);
    Unsubscribe();
  });
}

void PlaybleDirectorController::Unsubscribe() {
  // The event belongs to the director, so it is touched only while the director lives; the token
  // is cleared either way.
  if (_token && _life) _controller->stopped().Remove(_token);
  _token = {};
}

void PlaybleDirectorController::Stop() {
  if (engine::Behaviour* host = _target.Get(); host && _routine.IsRunning()) host->StopRoutine(_routine);
  // Unsubscribing means that a director stopping after this call no longer triggers
  // animationEndEvent.
  Unsubscribe();
  InputCameraFace::Get().Stop();
}

}  // namespace UI::Common
