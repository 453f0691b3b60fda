#pragma once

#include <cstdint>

#include "engine/core/Ref.h"

class MirelActor;

// PK in the open field: which areas a capsule's PK type makes (peace,
// forced, toggled, dimension, alliance) and the one other player the local
// player has chosen to attack. The target is held weakly: a destroyed
// actor reads as no target, and the per-frame check drops it. Setting and
// clearing the target switches the skill HUD's PK target effect. Static;
// main thread only.
class MirelPK {
 public:
  struct PKType {
    static constexpr int Peace = 0, FreePK = 1, TogglePK = 2, GuildPK = 3, WaitingRoom = 4, DementionFreePK = 5,
                         DementionTogglePK = 6, AllianceFreePK = 7, AllianceTogglePK = 8, onlyBattlegroup = 9;
  };

  MirelPK() = delete;

  static bool IsPeaceArea(int pkType);
  static bool IsForcePKArea(int pkType);
  static bool IsTogglePKArea(int pkType);
  static bool IsDimentionPKArea(int pkType);
  static bool IsAlliancePKArea(int pkType);

  // The live target, or null: also null once the actor has left the
  // field (the actor manager no longer knows it under its id), since a
  // pooled actor comes back as somebody else.
  static MirelActor* PKTarget();
  // Null clears the target; an actor the local player may not attack as a
  // player is refused (the old target stays); the current target again
  // changes nothing.
  static void SetPKTarget(MirelActor* actor);
  static bool IsPKTarget() { return _isPKTarget; }

  // Per frame, after the local player's own update: drops a target that
  // is gone, dead, groggy, spawning, out of battle sight or no longer
  // attackable.
  static void ManualUpdate();

  static void OnPKEnable();
  static void OnPKDisable();

  // Forgets the target without the HUD effect (tests, end of the run).
  static void Reset();

 private:
  static void DropTargetShownAsSelected(const MirelActor& target);

  static inline engine::Ref<MirelActor> _pkTarget;
  static inline std::int64_t _pkTargetId = 0;
  static inline bool _isPKTarget = false;
};
