/*
 * Hangs the loaded effect on the main camera so that it follows the view, and moves it back under
 * the weather control before the shared end step releases it.
 */
#include "world/environment/WeatherOverlay.h"

#include "engine/camera/Camera.h"
#include "engine/core/Transform.h"

void WeatherOverlay::OnLoaded(bool ok, Completed completed) {
  if (ok && _root) {
    if (engine::Camera* camera = engine::Camera::main()) {
      _root->transform()->SetParent(camera->transform(), false);
      _root->transform()->SetLocalPosition({0.0f, 0.0f, 1.4f});
    }
    SetPaticleColor();
  }
  WeatherOneshot::OnLoaded(ok, completed);
}

void WeatherOverlay::End() {
  if (_root) _root->transform()->SetParent(ControlTransform(), false);
  WeatherOneshot::End();
}
