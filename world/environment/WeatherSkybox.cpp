/*
 * Places the effect in the sky at the moment it starts firing, then leaves the showing and hiding
 * to the shared one-shot code. The position is not updated during a window.
 */
#include "world/environment/WeatherSkybox.h"

#include "engine/camera/Camera.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "services/ActorsFace.h"

void WeatherSkybox::OnLoaded(bool ok, Completed completed) {
  if (ok) SetPaticleColor();
  WeatherOneshot::OnLoaded(ok, completed);
}

void WeatherSkybox::Update() {
  if (_state != LOADED || !_root) return;
  const bool firing = CheckFire();
  if (firing == _root->activeSelf()) return;
  ActorsFace& actors = ActorsFace::Get();
  engine::Camera* camera = engine::Camera::main();
  if (firing && actors.HasControlActor() && camera) {
    const engine::Vector3 actor = actors.Position(actors.ControlActorId());
    engine::Vector3 direction = actor - camera->transform()->position();
    // Dropping the height keeps a tilted camera from tilting the offset, so the effect stays 28
    // above the actor.
    direction.y = 0.0f;
    direction = direction.Normalized();
    const engine::Quaternion rotation = engine::Quaternion::LookRotation(direction);
    _root->transform()->SetPosition(actor + rotation * engine::Vector3(0.0f, 28.0f, 70.0f));
  }
  ApplyFire(firing);
}
