#pragma once

#include <cstdint>

#include "combat/ActorEffectTable.h"
#include "combat/range/MirelTargetFocusEffect2.h"

// The focus lines of every actor of the field (one MirelTargetFocusEffect2
// per actor).
class MirelTargetFocusEffects {
 public:
  static MirelTargetFocusEffect2& Of(std::int64_t actorId) { return Table().Of(actorId); }
  static MirelTargetFocusEffect2* Find(std::int64_t actorId) { return Table().Find(actorId); }
  static void Update(float deltaTime) { Table().Update(deltaTime); }
  static void Clear() { Table().Clear(); }

 private:
  static ActorEffectTable<MirelTargetFocusEffect2>& Table();
};
