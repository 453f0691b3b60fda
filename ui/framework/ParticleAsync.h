#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"

namespace UI::Util::Particle {

// Loads particle effect templates by address on demand, plays them inside
// the UI and hides them once their particles are gone (looping effects keep
// playing). An effect whose load is refused may be loaded again later.
class ParticleAsync : public engine::Behaviour {
 public:
  struct ParticleComponents {
    engine::Ref<engine::ParticleSystem> System;
    engine::Ref<engine::SceneObject> CachedSceneObject;
    bool IsAlive = true;
  };
  struct Particle {
    std::string Paths;
    engine::Ref<engine::SceneObject> Object;
    engine::RoutineHandle Routine;
    bool IsLoading = false;
    std::vector<ParticleComponents> ComponentList;
  };

  std::vector<std::string> _paths;
  bool _enableAutoPlay = false;
  bool _isLoop = false;

  void Play();
  const std::vector<std::shared_ptr<Particle>>& Particles() const { return _particles; }

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void Arrived(const std::shared_ptr<Particle>& particle, engine::SceneObject* instance);
  void StartCheck(const std::shared_ptr<Particle>& particle);
  engine::Routine Check(std::shared_ptr<Particle> particle);

  std::vector<std::shared_ptr<Particle>> _particles;
  std::string _loadingPath;
};

}  // namespace UI::Util::Particle
