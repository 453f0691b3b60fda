#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/input/InputAction.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputActionMap.h"
#include "input/DialogActions.h"
#include "input/EscapeActions.h"
#include "input/InGameActions.h"
#include "input/ItemTooltipActions.h"
#include "input/LobbyActions.h"
#include "input/MirelInputMapActions.h"
#include "input/MovementActions.h"
#include "input/PrologueActions.h"
#include "input/UIActions.h"

// The keyboard and pad vocabulary of the client: the action asset
// "MirelInputActionMaps" with its eight maps (InGame, UI, Dialog,
// ItemTooltip, Lobby, Prologue, Movement, Escape) and two control schemes,
// built from the definition text carried in the program. Gives each map
// and action by name, and keeps per map the receivers of its actions'
// started, performed and cancelled notices, typed (one operation per
// action) or by the action's name. The input action service owns
// the only one. Main thread only.
class MirelInputActionMaps {
 public:
  // The maps in definition order.
  enum class Map : int { InGame = 0, UI = 1, Dialog = 2, ItemTooltip = 3, Lobby = 4, Prologue = 5, Movement = 6, Escape = 7 };
  static constexpr int kMapCount = 8;
  static constexpr std::array<std::string_view, kMapCount> kMapNames = {
      "InGame", "UI", "Dialog", "ItemTooltip", "Lobby", "Prologue", "Movement", "Escape"};

  using IActions = MirelInputMapActions::IActions;
  using MapActions = MirelInputMapActions;

  // Builds the asset; every map starts disabled.
  MirelInputActionMaps();
  ~MirelInputActionMaps();
  MirelInputActionMaps(const MirelInputActionMaps&) = delete;
  MirelInputActionMaps& operator=(const MirelInputActionMaps&) = delete;

  engine::InputActionAsset& asset() const { return *asset_; }
  MapActions Actions(Map map) { return MapActions(*this, static_cast<int>(map)); }
  InGameActions InGame() { return InGameActions(*this); }
  UIActions UI() { return UIActions(*this); }
  DialogActions Dialog() { return DialogActions(*this); }
  ItemTooltipActions ItemTooltip() { return ItemTooltipActions(*this); }
  LobbyActions Lobby() { return LobbyActions(*this); }
  PrologueActions Prologue() { return PrologueActions(*this); }
  MovementActions Movement() { return MovementActions(*this); }
  EscapeActions Escape() { return EscapeActions(*this); }

  // The "Keyboard" and "GamePad" schemes, looked up on first use.
  const engine::InputControlScheme& KeyboardScheme();
  const engine::InputControlScheme& GamePadScheme();

  // The asset's own switches and queries, as the asset gives them.
  void Enable() { asset_->Enable(); }
  void Disable() { asset_->Disable(); }
  engine::InputAction* FindAction(std::string_view actionNameOrId, bool throwIfNotFound = false) const {
    return asset_->FindAction(actionNameOrId, throwIfNotFound);
  }
  // Only bindings of this group take part (none: all of them).
  const std::optional<std::string>& bindingMask() const { return asset_->bindingMask(); }
  void SetBindingMask(std::optional<std::string> group) { asset_->SetBindingMask(std::move(group)); }
  // Only these devices are read (none: every device of the input system).
  const std::optional<std::vector<engine::InputDevice*>>& devices() const { return asset_->devices(); }
  void SetDevices(std::optional<std::vector<engine::InputDevice*>> devices) { asset_->SetDevices(std::move(devices)); }
  const std::vector<engine::InputControlScheme>& controlSchemes() const { return asset_->controlSchemes(); }
  bool Contains(const engine::InputAction* action) const { return asset_->Contains(action); }
  // Every action of every map, in map order.
  std::vector<engine::InputAction*> actions() const { return asset_->actions(); }
  std::vector<const engine::InputBinding*> bindings() const { return asset_->bindings(); }
  // The index in bindings() of the first binding matching the mask, and its
  // action; -1 when none matches.
  int FindBinding(const engine::InputBinding& mask, engine::InputAction** action) const {
    return asset_->FindBinding(mask, action);
  }
  // Destroys the asset, its receivers unsubscribed first. Afterwards the
  // wrapper holds an empty asset of the same name: no maps, actions or
  // schemes; switching and subscribing do nothing, and asking for an action
  // or a scheme by place or name throws std::out_of_range.
  void Dispose();

  static const char* const kDefinition;

 private:
  friend class MirelInputMapActions;
  struct Receiver {
    const void* instance = nullptr;
    // One subscription per action and notice, in action order.
    std::vector<engine::EventToken> tokens;
  };
  struct MapEntry {
    engine::InputActionMap* map = nullptr;
    std::vector<engine::InputAction*> actions;
    std::vector<Receiver> receivers;
  };
  void Unregister(MapEntry& entry, Receiver& receiver);
  // The scheme of this name, its index found on first use.
  const engine::InputControlScheme& Scheme(int& index, std::string_view name);
  MapEntry& Entry(int map) { return maps_.at(static_cast<std::size_t>(map)); }

  std::unique_ptr<engine::InputActionAsset> asset_;
  std::array<MapEntry, kMapCount> maps_;
  int m_KeyboardSchemeIndex = -1;
  int m_GamePadSchemeIndex = -1;
};
