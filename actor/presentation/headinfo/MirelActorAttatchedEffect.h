#pragma once

#include <array>

#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

// The effect objects other features hang on an actor, by kind (the quest
// effect of the head quest icon). An attached effect outlives the actor's
// reset unless its owner destroys it.
class MirelActorAttatchedEffect {
 public:
  struct ActorEffectType {
    static constexpr int QUEST = 0;
    static constexpr int MAX = 1;
  };
  struct AttachedEffectItem {
    int type = 0;
    engine::Ref<engine::SceneObject> obj;
  };

  MirelActorAttatchedEffect();

  // Holds `effect` for the kind, replacing an earlier one without
  // destroying it, and has it hidden while a cut scene plays or the player
  // talks to an NPC. Other kinds are ignored.
  void AddEffect(int type, engine::SceneObject* effect);
  engine::SceneObject* GetEffect(int type) const;
  void Destroy(int type);
  void Reset() {}

 private:
  std::array<AttachedEffectItem, ActorEffectType::MAX> _attachedEffectItemArray;
};
