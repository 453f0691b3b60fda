/*
 * Install copies the hooks into the view's touch router and sends screen touches to it, and
 * Release takes both back. The handler looks the router up at each call instead of capturing it,
 * so it holds no pointer that could go stale.
 */
#include "features/privateland/scene/interaction/EditTouchControl.h"

#include <vector>

#include "features/privateland/scene/interaction/PrivateLandInteract.h"
#include "features/privateland/scene/view/View.h"
#include "services/InputCameraFace.h"

namespace PrivateLand::Interaction {

void EditTouchControl::Install() {
  // This comes before the installed check, so a repeated Install hands the hooks over again
  // without setting the handler twice.
  if (PrivateLandInteract* router = PrivateLandInteract::OfView()) router->Hooks() = _hooks;
  if (_installed) return;
  _installed = true;
  InputCameraFace::Get().SetTouchedScreenHandler([](std::vector<MirelTouch>& touches, bool editerMode) {
    if (PrivateLandInteract* router = PrivateLandInteract::OfView()) router->Process(touches, editerMode);
  });
}

void EditTouchControl::Release() {
  if (!_installed) return;
  _installed = false;
  if (View::Existing() != nullptr) {
    if (PrivateLandInteract* router = PrivateLandInteract::OfView()) router->Hooks() = EditModeHooks();
  }
  InputCameraFace::Get().SetTouchedScreenHandler(nullptr);
}

}  // namespace PrivateLand::Interaction
