#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Event.h"

class MirelActor;

// The local player's automatic target choice: the candidates (registered
// actors whose npc type is a default enemy target), the selected and the
// last attacked ids, and the lock-on choice. Main thread only.
class MirelActorTargetChange {
 public:
  static void AddTarget(MirelActor* actor);
  static void RemoveTarget(MirelActor* actor);
  static void SetAttackedTarget(std::int64_t instanceId);
  static std::int64_t AttackedAID();
  static std::int64_t GetSelectedAID();
  static void SetChangeTarget(std::int64_t instanceId);
  static void ResetTarget();
  static void SortTarget();
  // The lock-on choice; picks a candidate and selects it.
  static void SelectNearTarget();
  static void SetTarget(MirelActor* curSelectedActor);
  static void ClearVariables();
  static const std::vector<MirelActor*>& Candidates();
  // The actor data key the next choice must take; -1 for none.
  static int& ForceTargetActorKey();
  // Raised with the new selected id (-1 when the target is reset); every
  // listener hears it.
  static engine::Event<std::int64_t>& EventChangeSelectedAID();
  // Orders candidates: none first, dead or groggy before alive, then nearer
  // to the local player first.
  static bool Compare(const MirelActor* x, const MirelActor* y);
  // The actor's pickable object names the actor itself.
  static bool IsPickable(const MirelActor& actor);
};
