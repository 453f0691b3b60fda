#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

// One rarity mark of the recipe detail: its active look when the crafting
// level can give that rarity, its inactive look otherwise.
class UIMakingGainableRarity : public engine::Behaviour {
 public:
  static UIMakingGainableRarity* Build(engine::Transform* parent, int rarity);

  void SetGainable(bool gainable);
  bool IsGainable() const { return gainable_; }

 private:
  engine::Ref<engine::SceneObject> active_;
  engine::Ref<engine::SceneObject> inactive_;
  bool gainable_ = false;
};
