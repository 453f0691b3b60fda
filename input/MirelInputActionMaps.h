#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputAction.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputActionMap.h"

// The keyboard and pad vocabulary of the client: the action asset
// "MirelInputActionMaps" with its eight maps (InGame, UI, Dialog,
// ItemTooltip, Lobby, Prologue, Movement, Escape) and two control schemes,
// built from the definition text carried in the program. Gives each map
// and action by name, and keeps per map the receivers of its actions'
// started, performed and cancelled notices. The input action service owns
// the only one. Main thread only.
class MirelInputActionMaps {
 public:
  // The maps in definition order.
  enum class Map : int { InGame = 0, UI = 1, Dialog = 2, ItemTooltip = 3, Lobby = 4, Prologue = 5, Movement = 6, Escape = 7 };
  static constexpr int kMapCount = 8;
  static constexpr std::array<std::string_view, kMapCount> kMapNames = {
      "InGame", "UI", "Dialog", "ItemTooltip", "Lobby", "Prologue", "Movement", "Escape"};

  // A receiver of one map's action notices: the action's name and its
  // callback context, for started, performed and cancelled alike.
  class IActions {
   public:
    virtual ~IActions() = default;
    virtual void OnAction(const std::string& actionName, const engine::InputAction::CallbackContext& context) = 0;
  };

  // One map's accessor: the map, its actions by name, its receivers.
  class MapActions {
   public:
    MapActions(MirelInputActionMaps& wrapper, Map map) : wrapper_(&wrapper), map_(map) {}
    engine::InputActionMap* Get() const;
    engine::InputAction* operator[](std::string_view actionName) const;
    void Enable() const { Get()->Enable(); }
    void Disable() const { Get()->Disable(); }
    bool enabled() const { return Get()->enabled(); }
    // Nothing for none or one already there; else subscribed to every action
    // of the map, in action order, for started, performed and cancelled.
    void AddCallbacks(IActions* instance) const;
    void RemoveCallbacks(IActions* instance) const;
    // Every receiver removed, then this one added (none: all removed).
    void SetCallbacks(IActions* instance) const;

   private:
    MirelInputActionMaps* wrapper_;
    Map map_;
  };

  // Builds the asset; every map starts disabled.
  MirelInputActionMaps();
  ~MirelInputActionMaps();
  MirelInputActionMaps(const MirelInputActionMaps&) = delete;
  MirelInputActionMaps& operator=(const MirelInputActionMaps&) = delete;

  engine::InputActionAsset& asset() const { return *asset_; }
  MapActions Actions(Map map) { return MapActions(*this, map); }
  MapActions InGame() { return Actions(Map::InGame); }
  MapActions UI() { return Actions(Map::UI); }
  MapActions Dialog() { return Actions(Map::Dialog); }
  MapActions ItemTooltip() { return Actions(Map::ItemTooltip); }
  MapActions Lobby() { return Actions(Map::Lobby); }
  MapActions Prologue() { return Actions(Map::Prologue); }
  MapActions Movement() { return Actions(Map::Movement); }
  MapActions Escape() { return Actions(Map::Escape); }

  // The "Keyboard" and "GamePad" schemes, looked up on first use.
  const engine::InputControlScheme& KeyboardScheme();
  const engine::InputControlScheme& GamePadScheme();

  void Enable() { asset_->Enable(); }
  void Disable() { asset_->Disable(); }
  engine::InputAction* FindAction(std::string_view actionNameOrId, bool throwIfNotFound = false) const {
    return asset_->FindAction(actionNameOrId, throwIfNotFound);
  }

  static const char* const kDefinition;

 private:
  struct Receiver {
    IActions* instance = nullptr;
    // One subscription per action and notice, in action order.
    std::vector<engine::EventToken> tokens;
  };
  struct MapEntry {
    engine::InputActionMap* map = nullptr;
    std::vector<engine::InputAction*> actions;
    std::vector<Receiver> receivers;
  };
  void Unregister(MapEntry& entry, Receiver& receiver);

  std::unique_ptr<engine::InputActionAsset> asset_;
  std::array<MapEntry, kMapCount> maps_;
  int m_KeyboardSchemeIndex = -1;
  int m_GamePadSchemeIndex = -1;
};
