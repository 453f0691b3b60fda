#pragma once

#include <string>
#include <vector>

#include "combat/skill/SkillKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

// The particle layer over a skill slot: the use, activation and the two
// reserve particles, each hidden again by a keyed timer of its own (the two
// reserve colours share one). The layer's object is active exactly while
// one of its direct children is.
class UISlotEffect : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> activation_effect;
  engine::Ref<engine::SceneObject> reserve_green_effect;
  engine::Ref<engine::SceneObject> reserve_yellow_effect;
  engine::Ref<engine::SceneObject> use_effect;

  UISlotEffect();

  void ShowParticle(SkillSlotParticleType type, float playTime);
  void RefreshActive();

  const std::string& FinishSkillReserveTimeHash() const { return _finishSkillReserveTimeHash; }

 protected:
  void Start() override;
  void OnDestroy() override;

  // Activates the object and plays the particles of its direct children.
  static void Play(engine::SceneObject* effect);
  static void Hide(engine::SceneObject* effect);
  // A keyed timer owned by this layer that hides `effect` after `seconds`.
  void HideAfter(const std::string& hash, engine::Ref<engine::SceneObject> effect, float seconds);

 private:
  void HideReserves();

  std::string _finishSkillActiveTimeHash;
  std::string _finishSkillReserveTimeHash;
  std::string _finishSkillUseTimeHash;
  bool _hasYellowFinish = false;
  bool _isInit = false;
  std::vector<engine::Ref<engine::SceneObject>> _childObjects;
};
