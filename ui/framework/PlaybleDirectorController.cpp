#include "ui/framework/PlaybleDirectorController.h"

#include "ui/framework/UIFrameworkServices.h"

namespace UI::Common {

PlaybleDirectorController::PlaybleDirectorController(engine::Behaviour* host, engine::SceneObject* findRoot)
    : BaseAnimationController<IUITimelinePlayer>(host, IUITimelinePlayer::FindIn(findRoot)),
      _life(dynamic_cast<engine::Object*>(_controller)) {}

void PlaybleDirectorController::Play(const AnimationData& data) {
  _data = data;
  if (!_controller || !_life) return;
  Unsubscribe();
  _token = _controller->stopped().Add([this] {
    if (_data.animationEndEvent) _data.animationEndEvent(_data.context);
    Unsubscribe();
  });
}

void PlaybleDirectorController::Unsubscribe() {
  if (_token && _controller && _life) _controller->stopped().Remove(_token);
  _token = {};
}

void PlaybleDirectorController::Stop() {
  if (engine::Behaviour* host = _target.Get(); host && _routine.IsRunning()) host->StopRoutine(_routine);
  Unsubscribe();
  if (const auto& stop = UIFrameworkServices::Get().stopCutScene) stop();
}

}  // namespace UI::Common
