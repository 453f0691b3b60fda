#include "ui/framework/DestroyOnParticlesComplete.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "ui/framework/IUIParticleSystem.h"

void DestroyOnParticlesComplete::Start() { StartRoutine(WaitAll()); }

engine::Routine DestroyOnParticlesComplete::WaitAll() {
  for (IUIParticleSystem* system : IUIParticleSystem::FindAllIn(sceneObject())) {
    engine::Ref<engine::Object> life(dynamic_cast<engine::Object*>(system));
    while (life && system->isPlaying()) co_await engine::NextFrame();
  }
  if (_onParticlesDone) _onParticlesDone();
  engine::Object::Destroy(sceneObject());
}
