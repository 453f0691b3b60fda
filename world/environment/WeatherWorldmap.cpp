/*
 * Hangs the loaded effect on the world map's camera when there is one, runs the shared firing
 * windows with a particle fade on top, and returns the effect to the weather control before it is
 * released.
 */
#include "world/environment/WeatherWorldmap.h"

#include "engine/camera/Camera.h"
#include "engine/core/Transform.h"
#include "services/WorldMapFace.h"

void WeatherWorldmap::OnLoaded(bool ok, Completed completed) {
  if (ok && _root) {
    engine::Camera* camera = FaceSlot<WorldMapFace>::IsProvided() ? WorldMapFace::Get().WorldmapCamera() : nullptr;
    if (camera) {
      _root->transform()->SetParent(camera->transform(), false);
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
