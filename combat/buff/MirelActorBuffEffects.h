#pragma once

#include <cstdint>

#include "combat/ActorEffectTable.h"
#include "combat/buff/GameActorBuffEffect.h"

// The buff effects of every actor, one per actor instance id, made when a
// buff first reaches the actor. Each play frame updates them and clears
// those whose actor has gone. Main thread only.
class MirelActorBuffEffects {
 public:
  static GameActorBuffEffect& Of(std::int64_t actorId) { return Table().Of(actorId); }
  // The effects of the actor, or null when none was made.
  static GameActorBuffEffect* Find(std::int64_t actorId) { return Table().Find(actorId); }
  static void Update(float deltaTime) { Table().Update(deltaTime); }
  static void Clear() { Table().Clear(); }
  static std::size_t Count() { return Table().Count(); }

 private:
  static ActorEffectTable<GameActorBuffEffect>& Table();
};
