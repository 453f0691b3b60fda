#pragma once

#include <string>

#include "engine/math/Vector2.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

class UISkillIcon;
class UISkillSlotIcon;
class UIWeaponSkillSlotIcon;

// The skill HUD's template as code: the slot row at the bottom right (four
// skill slots, the weapon slot in its root), the servant slots, the
// interaction button, the target buttons, the revive slot, the dungeon
// clock, the tower reward panel, the boss gauge, the reward trail and the
// download gauge, each with the children its component looks up.
class UISkillHUDPanelTemplate {
 public:
  static constexpr float kSlotSize = 100.0f;

  static void Build(engine::SceneObject& root);
  // A slot icon of T (UISkillSlotIcon or a kind of it) centred at `centre`.
  template <class T>
  static T* BuildSlotIcon(engine::Transform* parent, const std::string& name, engine::Vector2 centre);

 private:
  static void BuildSlotEffect(engine::SceneObject& icon, UISkillIcon& slot);
  static UISkillIcon* BuildServantSlotIcon(engine::Transform* frame);
  static void BuildInteraction(engine::SceneObject& root);
  static void BuildTargetButtons(engine::SceneObject& root);
  static void BuildReviveSlot(engine::SceneObject& root);
  static void BuildRemainTime(engine::SceneObject& root);
  static void BuildRewardsAndDownload(engine::SceneObject& root);
  static void BuildAutoAndPK(engine::SceneObject& root);
  static void BuildServantControls(engine::SceneObject& root);
};
