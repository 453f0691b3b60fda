/*
 * Gives each action of the InGame map a named getter over its position in that map.
 */
#pragma once

#include "input/IInGameActions.h"
#include "input/MirelTypedMapActions.h"

// The "InGame" map's accessor: the map, one action per property (named as the
// action without blanks), and the map's typed receivers.
class InGameActions : public MirelTypedMapActions<IInGameActions> {
 public:
  static constexpr int kMap = 0;
  explicit InGameActions(MirelInputActionMaps& wrapper) : MirelTypedMapActions(wrapper, kMap) {}

  // The positions run from 0 to 13 in the order of IInGameActions::Operations(). QuickSlot01 is
  // Action(9), and OnQuickSlot01 is the tenth operation there; moving one without the other would
  // pair a getter with the wrong receiver method.
  engine::InputAction* WeaponSkill() const { return Action(0); }
  engine::InputAction* AttackLockOn() const { return Action(1); }
  engine::InputAction* EquipSlot01() const { return Action(2); }
  engine::InputAction* EquipSlot02() const { return Action(3); }
  engine::InputAction* EquipSlot03() const { return Action(4); }
  engine::InputAction* EquipSlot04() const { return Action(5); }
  engine::InputAction* ServantSkill01() const { return Action(6); }
  engine::InputAction* ServantSkill02() const { return Action(7); }
  engine::InputAction* ServantSkill03() const { return Action(8); }
  engine::InputAction* QuickSlot01() const { return Action(9); }
  engine::InputAction* QuickSlot02() const { return Action(10); }
  engine::InputAction* QuickSlot03() const { return Action(11); }
  engine::InputAction* AutoOnOff() const { return Action(12); }
  engine::InputAction* UIOnOff() const { return Action(13); }
};
