#pragma once

#include <vector>

namespace engine {
class SceneObject;
}

// What the UI asks of a particle system component: whether it loops, how
// many particles it has alive, whether it plays, and a restart. The effect
// layer's particle systems implement it.
class IUIParticleSystem {
 public:
  virtual ~IUIParticleSystem() = default;
  virtual bool loop() const = 0;
  virtual int particleCount() const = 0;
  virtual bool isPlaying() const = 0;
  // Stops with its children, emission stopped and particles cleared.
  virtual void StopAndClear() = 0;
  virtual void Play() = 0;

  // Every particle system at or below the object, inactive ones included.
  static std::vector<IUIParticleSystem*> FindAllIn(engine::SceneObject* root);
};
