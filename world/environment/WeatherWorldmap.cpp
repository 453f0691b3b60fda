#include "world/environment/WeatherWorldmap.h"

#include "engine/core/Transform.h"
#include "world/environment/MirelWeatherControl_New.h"

void WeatherWorldmap::OnLoaded(bool ok, Completed completed) {
  if (ok && _root) {
    if (engine::Transform* camera = control_.worldmapCamera.Get()) {
      _root->transform()->SetParent(camera, false);
      _root->transform()->SetLocalPosition(engine::Vector3::Zero());
    }
  }
  WeatherOneshot::OnLoaded(ok, completed);
}

void WeatherWorldmap::Update() {
  if (_state != LOADED) return;
  WeatherOneshot::Update();
  FadeParticleRoutine();
}

void WeatherWorldmap::End() {
  if (_root) _root->transform()->SetParent(ControlTransform(), false);
  WeatherOneshot::End();
}
