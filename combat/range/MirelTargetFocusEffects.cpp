#include "combat/range/MirelTargetFocusEffects.h"

#include "engine/core/Engine.h"

ActorEffectTable<MirelTargetFocusEffect2>& MirelTargetFocusEffects::Table() {
  // The item pool is made first, so that it outlives the table, whose
  // lines give their items back when they go.
  (void)MirelTargetFocusEffect2::PoolCount();
  static ActorEffectTable<MirelTargetFocusEffect2> table;
  static const int reset = engine::Engine::AddResetHandler([] { table.Clear(); });
  (void)reset;
  return table;
}
