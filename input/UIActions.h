/*
 * Gives the actions of one input map readable names, each getter passing a fixed number to the
 * base class's Action. Those numbers are the whole link to the map, and nothing here checks them
 * against the action names.
 */
#pragma once

#include "input/IUIActions.h"
#include "input/MirelTypedMapActions.h"

// The "UI" map's accessor: the map, one action per property (named as the
// action without blanks), and the map's typed receivers.
class UIActions : public MirelTypedMapActions<IUIActions> {
 public:
  // Passed to the base with the wrapper to choose the map; PrologueActions does the same with 5.
  static constexpr int kMap = 1;
  explicit UIActions(MirelInputActionMaps& wrapper) : MirelTypedMapActions(wrapper, kMap) {}

  // The numbers run from 0 to 19 without a gap. An action inserted midway would shift each number
  // after it, while one appended would take 20.
  engine::InputAction* QuickMenu() const { return Action(0); }
  engine::InputAction* Skill() const { return Action(1); }
  engine::InputAction* PvP() const { return Action(2); }
  engine::InputAction* Mission() const { return Action(3); }
  engine::InputAction* Constellation() const { return Action(4); }
  engine::InputAction* InstantDungeon() const { return Action(5); }
  engine::InputAction* Stamp() const { return Action(6); }
  engine::InputAction* PictorialBook() const { return Action(7); }
  engine::InputAction* Friend() const { return Action(8); }
  engine::InputAction* Guild() const { return Action(9); }
  engine::InputAction* Housing() const { return Action(10); }
  engine::InputAction* Quest() const { return Action(11); }
  engine::InputAction* Ranking() const { return Action(12); }
  engine::InputAction* Servant() const { return Action(13); }
  engine::InputAction* PrivateShop() const { return Action(14); }
  engine::InputAction* CashShop() const { return Action(15); }
  engine::InputAction* PostBox() const { return Action(16); }
  engine::InputAction* Inventory() const { return Action(17); }
  engine::InputAction* WorldMap() const { return Action(18); }
  engine::InputAction* Chatting() const { return Action(19); }
};
