#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

// Destroys its object once every particle system on it has stopped
// playing, after running its completion action.
class DestroyOnParticlesComplete : public engine::Behaviour {
 public:
  DestroyOnParticlesComplete* SetOnParticlesDone(std::function<void()> onDone) {
    _onParticlesDone = std::move(onDone);
    return this;
  }

 protected:
  void Start() override;

 private:
  engine::Routine WaitAll();

  std::function<void()> _onParticlesDone;
};
