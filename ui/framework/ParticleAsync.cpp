/*
 * Plays effect templates by path, keeping one record per path so that a loaded instance is reused.
 * Play either restarts the existing instance or requests one; Arrived then parents the new
 * instance and caches its particle systems. Both ways meet in StartCheck, which runs Check as a
 * routine to restart the systems and later hide the instance.
 */
#include "ui/framework/ParticleAsync.h"

#include <algorithm>

#include "assets/MirelAddressables.h"
#include "util/ExtensionSceneObject.h"

namespace UI::Util::Particle {

void ParticleAsync::OnEnable() {
  if (_enableAutoPlay) Play();
}

// Must use the same id that Play passes to InstantiateAsync.
void ParticleAsync::OnDestroy() { MirelAddressables::OnDestroySceneObject(GetInstanceID()); }

void ParticleAsync::Play() {
  for (const std::string& path : _paths) {
    _loadingPath = path + ".template";
    auto it = std::find_if(_particles.begin(), _particles.end(),
                           [&](const std::shared_ptr<Particle>& p) { return p->Paths == _loadingPath; });
    std::shared_ptr<Particle> particle;
    if (it == _particles.end()) {
      particle = std::make_shared<Particle>();
      particle->Paths = _loadingPath;
      _particles.push_back(particle);
    } else {
      particle = *it;
    }
    // A second Play during a load adds no second request; the pending one will start the effect
    // when it arrives.
    if (particle->IsLoading) continue;
    if (engine::SceneObject* instance = particle->Object.Get()) {
      instance->SetActive(false);
      StartCheck(particle);
      continue;
    }
    // Set before the request, so that a callback running inside the call still leaves the flag
    // cleared.
    particle->IsLoading = true;
    engine::Ref<ParticleAsync> self(this);
    std::weak_ptr<Particle> weak = particle;
    MirelAddressables::InstantiateAsync(GetInstanceID(), particle->Paths, [self, weak](engine::SceneObject* instance) {
      auto p = weak.lock();
      ParticleAsync* owner = self.Get();
      if (p) p->IsLoading = false;
      if (!owner || !p || !instance) {
        // With the owner gone nobody would adopt the new instance, so it is released here.
        if (instance && !owner) MirelAddressables::ReleaseInstance(instance);
        return;
      }
      owner->Arrived(p, instance);
    });
  }
}

void ParticleAsync::Arrived(const std::shared_ptr<Particle>& particle, engine::SceneObject* instance) {
  particle->Object = instance;
  Core::ExtensionSceneObject::SetParent(instance, transform());
  Core::ExtensionSceneObject::SetLocalRectFrameStretchDefault(instance);
  particle->ComponentList.clear();
  for (engine::ParticleSystem* system : instance->GetComponentsInChildren<engine::ParticleSystem>(true))
    particle->ComponentList.push_back({system, system->sceneObject(), true});
  StartCheck(particle);
}

void ParticleAsync::StartCheck(const std::shared_ptr<Particle>& particle) {
  if (!isActiveAndEnabled()) return;
  // Ends the earlier watch first; otherwise it could hide the instance in the middle of the new
  // run.
  if (particle->Routine.IsRunning()) StopRoutine(particle->Routine);
  particle->Routine = StartRoutine(Check(particle));
}

// Takes the shared pointer by value, because the coroutine outlives the caller's reference and
// needs the record after each wait.
engine::Routine ParticleAsync::Check(std::shared_ptr<Particle> particle) {
  if (engine::SceneObject* instance = particle->Object.Get(); instance && !instance->activeSelf()) instance->SetActive(true);
  co_await engine::NextFrame();
  for (ParticleComponents& c : particle->ComponentList)
    if (engine::ParticleSystem* system = c.System.Get(); system && c.CachedSceneObject) {
      system->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
      system->Play();
    }
  if (!particle->Object || _isLoop) co_return;
  while (true) {
    bool allLoop = true;
    bool anyAlive = false;
    for (ParticleComponents& c : particle->ComponentList) {
      engine::SceneObject* object = c.CachedSceneObject.Get();
      engine::ParticleSystem* system = c.System.Get();
      if (!system || !object) continue;
      const bool loops = system->loop;
      allLoop = allLoop && loops;
      c.IsAlive = !loops && object->activeInHierarchy() && system->particleCount() > 0;
      anyAlive = anyAlive || c.IsAlive;
    }
    // Every system loops (also when there is none to die out): leave it playing.
    if (allLoop) co_return;
    // Looping systems do not count as alive. With one looping system and one single-shot system
    // holding 3 particles, the wait goes on until those 3 are gone, then the whole instance is
    // hidden, the looping system included.
    if (!anyAlive) break;
    co_await engine::NextFrame();
  }
  if (engine::SceneObject* instance = particle->Object.Get()) instance->SetActive(false);
}

}  // namespace UI::Util::Particle
