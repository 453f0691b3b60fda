/*
 * Looks through the particle systems below its object on each update; the first one still playing
 * ends the look.
 */
#include "features/servants/ui/UIParticleFinishDestroyer.h"

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"

void UIParticleFinishDestroyer::Update() {
  for (engine::ParticleSystem* system : sceneObject()->GetComponentsInChildren<engine::ParticleSystem>()) {
    if (system && system->isPlaying()) return;
  }
  engine::Object::Destroy(sceneObject());
}
