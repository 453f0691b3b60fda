#pragma once

#include <array>

#include "engine/input/InputAction.h"

// A receiver of the "InGame" map's actions: one operation per action, in
// action order, each told of the action's started, performed and cancelled
// notices with the action's callback context.
class IInGameActions {
 public:
  using Context = engine::InputAction::CallbackContext;
  using Operation = void (IInGameActions::*)(const Context&);
  static constexpr std::size_t kActionCount = 14;

  virtual ~IInGameActions() = default;
  virtual void OnWeaponSkill(const Context& context) = 0;
  virtual void OnAttackLockOn(const Context& context) = 0;
  virtual void OnEquipSlot01(const Context& context) = 0;
  virtual void OnEquipSlot02(const Context& context) = 0;
  virtual void OnEquipSlot03(const Context& context) = 0;
  virtual void OnEquipSlot04(const Context& context) = 0;
  virtual void OnServantSkill01(const Context& context) = 0;
  virtual void OnServantSkill02(const Context& context) = 0;
  virtual void OnServantSkill03(const Context& context) = 0;
  virtual void OnQuickSlot01(const Context& context) = 0;
  virtual void OnQuickSlot02(const Context& context) = 0;
  virtual void OnQuickSlot03(const Context& context) = 0;
  virtual void OnAutoOnOff(const Context& context) = 0;
  virtual void OnUIOnOff(const Context& context) = 0;

  // The operations in the map's action order.
  static std::array<Operation, kActionCount> Operations() { return {&IInGameActions::OnWeaponSkill, &IInGameActions::OnAttackLockOn, &IInGameActions::OnEquipSlot01, &IInGameActions::OnEquipSlot02, &IInGameActions::OnEquipSlot03, &IInGameActions::OnEquipSlot04, &IInGameActions::OnServantSkill01, &IInGameActions::OnServantSkill02, &IInGameActions::OnServantSkill03, &IInGameActions::OnQuickSlot01, &IInGameActions::OnQuickSlot02, &IInGameActions::OnQuickSlot03, &IInGameActions::OnAutoOnOff, &IInGameActions::OnUIOnOff}; }
};
