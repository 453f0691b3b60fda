/*
 * Declares what an object must implement to receive the UI map's twenty actions. Operations()
 * lists the methods as member pointers, so that an action's position selects the method to call.
 */
#pragma once

#include <array>

#include "engine/input/InputAction.h"

// A receiver of the "UI" map's actions: one operation per action, in
// action order, each told of the action's started, performed and cancelled
// notices with the action's callback context.
class IUIActions {
 public:
  using Context = engine::InputAction::CallbackContext;
  using Operation = void (IUIActions::*)(const Context&);
  // Must equal the number of operations listed below. A larger count would leave null member
  // pointers at the end of the array, and a smaller one would not compile.
  static constexpr std::size_t kActionCount = 20;

  virtual ~IUIActions() = default;
  // All twenty are pure virtual, so a receiver must define even those it ignores. A new action
  // needs its method, its place in Operations() and a higher count together; OnQuickMenu stands at
  // position 0 and OnChatting at 19.
  virtual void OnQuickMenu(const Context& context) = 0;
  virtual void OnSkill(const Context& context) = 0;
  virtual void OnPvP(const Context& context) = 0;
  virtual void OnMission(const Context& context) = 0;
  virtual void OnConstellation(const Context& context) = 0;
  virtual void OnInstantDungeon(const Context& context) = 0;
  virtual void OnStamp(const Context& context) = 0;
  virtual void OnPictorialBook(const Context& context) = 0;
  virtual void OnFriend(const Context& context) = 0;
  virtual void OnGuild(const Context& context) = 0;
  virtual void OnHousing(const Context& context) = 0;
  virtual void OnQuest(const Context& context) = 0;
  virtual void OnRanking(const Context& context) = 0;
  virtual void OnServant(const Context& context) = 0;
  virtual void OnPrivateShop(const Context& context) = 0;
  virtual void OnCashShop(const Context& context) = 0;
  virtual void OnPostBox(const Context& context) = 0;
  virtual void OnInventory(const Context& context) = 0;
  virtual void OnWorldMap(const Context& context) = 0;
  virtual void OnChatting(const Context& context) = 0;

  // The operations in the map's action order.
  static std::array<Operation, kActionCount> Operations() { return {&IUIActions::OnQuickMenu, &IUIActions::OnSkill, &IUIActions::OnPvP, &IUIActions::OnMission, &IUIActions::OnConstellation, &IUIActions::OnInstantDungeon, &IUIActions::OnStamp, &IUIActions::OnPictorialBook, &IUIActions::OnFriend, &IUIActions::OnGuild, &IUIActions::OnHousing, &IUIActions::OnQuest, &IUIActions::OnRanking, &IUIActions::OnServant, &IUIActions::OnPrivateShop, &IUIActions::OnCashShop, &IUIActions::OnPostBox, &IUIActions::OnInventory, &IUIActions::OnWorldMap, &IUIActions::OnChatting}; }
};
