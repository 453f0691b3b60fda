/*
 * Waits in a routine for the particle systems one after another, then runs the completion action
 * and destroys the object.
 */
#include "ui/framework/DestroyOnParticlesComplete.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"

void DestroyOnParticlesComplete::Start() { StartRoutine(WaitAll()); }

engine::Routine DestroyOnParticlesComplete::WaitAll() {
  // Waiting in turn still lasts until the slowest one ends, since those already stopped are passed
  // at once.
  for (engine::ParticleSystem* system : sceneObject()->GetComponentsInChildren<engine::ParticleSystem>(true)) {
    engine::Ref<engine::ParticleSystem> life(system);
    while (life && life->isPlaying()) co_await engine::NextFrame();
  }
  // Runs before Destroy, so the action can still use the object.
  if (_onParticlesDone) _onParticlesDone();
  engine::Object::Destroy(sceneObject());
}
