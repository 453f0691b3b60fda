#pragma once

#include <climits>
#include <string>

#include "combat/ui/hud/UISkillSlotIcon.h"

// The weapon-skill slot: a skill slot that also shows the skill's element,
// the attack element and the weapon type's icon. The element sprites are
// the party-slot element sprites of the shared icon cache (None 0 ..
// Darkness 5; an unset element shows none).
class UIWeaponSkillSlotIcon : public UISkillSlotIcon {
 public:
  engine::Ref<engine::Image> skillAttributeColor;
  engine::Ref<engine::Image> weaponAttributeColor;
  engine::Ref<engine::SceneObject> weapon;
  engine::Ref<engine::Image> weaponIconImg;

  void SetData(int key) override;
  void SetSkillAttribute(int opposition);
  void SetAttackAttribute(int opposition);
  void SetWeaponType(int type, const std::string& itemTypeIcon);

  int CurAttackOpposition() const { return _curAttackOpposition; }
  int CurSkillOpposition() const { return _curSkillOpposition; }
  int CurWeaponType() const { return _curWeaponType; }

 private:
  static engine::Sprite* AttributeSprite(int opposition);

  int _curAttackOpposition = -1;
  int _curSkillOpposition = kOppositionMax;
  int _curWeaponType = INT_MAX;
  int _weaponRequest = 0;
};
