#include "combat/buff/MirelActorBuffEffects.h"

#include "engine/core/Engine.h"

ActorEffectTable<GameActorBuffEffect>& MirelActorBuffEffects::Table() {
  // The record pool is made first, so that it outlives the table, whose
  // effects give their records back when they go.
  (void)MirelBuffEffectData::PoolCount();
  static ActorEffectTable<GameActorBuffEffect> table;
  static const int reset = engine::Engine::AddResetHandler([] { table.Clear(); });
  (void)reset;
  return table;
}
