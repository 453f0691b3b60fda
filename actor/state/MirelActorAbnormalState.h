#pragma once

#include "actor/event/MirelAbnormalEffect.h"
#include "actor/event/MirelAbnormalEffectHolder.h"
#include "actor/state/MirelActorState.h"

// Playing abnormal effects (stun, freeze, knock-back pull, airborne, ...);
// when they end, a reserved groggy or dead change plays, else the actor
// stands. Without effects it ends at its first update; leaving it removes
// every effect.
class MirelActorAbnormalState final : public MirelActorState, public MirelAbnormalEffectHolder {
 public:
  MirelActorAbnormalState(int stateKey, MirelActor& actor)
      : MirelActorState(stateKey, actor), _mirelAbnormalEffect(actor) {}

  MirelAbnormalEffect& AbnormalEffect() override { return _mirelAbnormalEffect; }
  const MirelAbnormalEffect& AbnormalEffect() const override { return _mirelAbnormalEffect; }
  bool IsPlayEffect(MirelAbnormalEffectType type) const { return _mirelAbnormalEffect.IsPlayEffect(type); }
  void PushEffect(MirelAbnormalEffectType type, float hideDuration, const MirelBuffEffect* buffEffect,
                  const std::string& materialName) {
    _mirelAbnormalEffect.PushEffect(type, hideDuration, buffEffect, materialName);
  }
  void RemoveAllEffect() { _mirelAbnormalEffect.RemoveAllEffect(); }

  void UpdateState(float fDelta) override;
  void LeaveState() override;

  // Plays the reserved change (groggy before dead), else goes idle.
  void CheckPlayReserveState();
  // The spawn effect plays.
  bool IsPlaySpawnEffect() const { return _mirelAbnormalEffect.IsPlayEffect(MirelAbnormalEffectType::Spawn); }

 private:
  MirelAbnormalEffect _mirelAbnormalEffect;
};
