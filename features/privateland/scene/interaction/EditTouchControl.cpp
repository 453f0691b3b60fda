#include "features/privateland/scene/interaction/EditTouchControl.h"

#include <vector>

#include "features/privateland/scene/interaction/PrivateLandInteract.h"
#include "services/InputCameraFace.h"

namespace PrivateLand::Interaction {

namespace {

PrivateLandInteract* HookedRouter(const EditModeHooks& hooks) {
  PrivateLandInteract* router = PrivateLandInteract::OfView();
  if (router != nullptr && !router->Hooks().moveQuery) router->Hooks() = hooks;
  return router;
}

}  // namespace

void EditTouchControl::Install() {
  HookedRouter(_hooks);
  if (_installed) return;
  _installed = true;
  InputCameraFace::Get().SetTouchedScreenHandler(
      [hooks = _hooks](std::vector<MirelTouch>& touches, bool editerMode) {
        if (PrivateLandInteract* router = HookedRouter(hooks)) router->Process(touches, editerMode);
      });
}

void EditTouchControl::Release() {
  if (!_installed) return;
  _installed = false;
  InputCameraFace::Get().SetTouchedScreenHandler(nullptr);
}

}  // namespace PrivateLand::Interaction
