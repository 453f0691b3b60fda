#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "combat/buff/GameActorBuffEffect.h"

// The buff effects of every actor, one per actor instance id, made when a
// buff first reaches the actor. Each play frame updates them and clears
// those whose actor has gone. Main thread only.
class MirelActorBuffEffects {
 public:
  static GameActorBuffEffect& Of(std::int64_t actorId);
  // The effects of the actor, or null when none was made.
  static GameActorBuffEffect* Find(std::int64_t actorId);
  static void Update(float deltaTime);
  static void Clear();
  static std::size_t Count();

 private:
  static std::map<std::int64_t, std::unique_ptr<GameActorBuffEffect>>& Effects();
};
