/*
 * Builds the action asset from its definition text and keeps, for each map, raw pointers to the
 * engine's map and actions. Receivers store their subscription tokens in the order of those cached
 * actions, so unsubscribing walks both lists in step. Disposal and destruction unsubscribe while
 * the asset still exists, because the cached pointers lead into it.
 */
#include "input/MirelInputActionMaps.h"

#include <stdexcept>
#include <string>

// Each map's accessor names its place in the definition order.
static_assert(InGameActions::kMap == static_cast<int>(MirelInputActionMaps::Map::InGame));
static_assert(UIActions::kMap == static_cast<int>(MirelInputActionMaps::Map::UI));
static_assert(DialogActions::kMap == static_cast<int>(MirelInputActionMaps::Map::Dialog));
static_assert(ItemTooltipActions::kMap == static_cast<int>(MirelInputActionMaps::Map::ItemTooltip));
static_assert(LobbyActions::kMap == static_cast<int>(MirelInputActionMaps::Map::Lobby));
static_assert(PrologueActions::kMap == static_cast<int>(MirelInputActionMaps::Map::Prologue));
static_assert(MovementActions::kMap == static_cast<int>(MirelInputActionMaps::Map::Movement));
static_assert(EscapeActions::kMap == static_cast<int>(MirelInputActionMaps::Map::Escape));

MirelInputActionMaps::MirelInputActionMaps() : asset_(engine::InputActionAsset::FromJson(kDefinition)) {
  for (int i = 0; i < kMapCount; ++i) {
    // Entry i takes the map named kMapNames[i], so a Map value works as an index: Movement, 6, is
    // maps_[6].
    MapEntry& entry = maps_[static_cast<std::size_t>(i)];
    entry.map = asset_->FindActionMap(kMapNames[static_cast<std::size_t>(i)], true);
    for (const std::unique_ptr<engine::InputAction>& action : entry.map->actions()) {
      entry.actions.push_back(entry.map->FindAction(action->name(), true));
    }
  }
  asset_->Disable();
}

MirelInputActionMaps::~MirelInputActionMaps() {
  for (MapEntry& entry : maps_) {
    for (Receiver& receiver : entry.receivers) Unregister(entry, receiver);
  }
}

void MirelInputActionMaps::Dispose() {
  for (MapEntry& entry : maps_) {
    for (Receiver& receiver : entry.receivers) Unregister(entry, receiver);
    // Drops the raw pointers before the asset they point into is replaced; Unregister needs them,
    // so this comes after the loop.
    entry = MapEntry();
  }
  // An empty asset stands in for the destroyed one, so that later calls
  // find nothing instead of reaching through a null asset.
  asset_ = std::make_unique<engine::InputActionAsset>(asset_->name());
  m_KeyboardSchemeIndex = -1;
  m_GamePadSchemeIndex = -1;
}

const engine::InputControlScheme& MirelInputActionMaps::KeyboardScheme() {
  return Scheme(m_KeyboardSchemeIndex, "Keyboard");
}

const engine::InputControlScheme& MirelInputActionMaps::GamePadScheme() {
  return Scheme(m_GamePadSchemeIndex, "GamePad");
}

const engine::InputControlScheme& MirelInputActionMaps::Scheme(int& index, std::string_view name) {
  // -1 means not looked up yet; index refers to the member, so a found position is kept for later
  // calls.
  if (index == -1) index = asset_->FindControlSchemeIndex(name);
  if (index < 0) throw std::out_of_range("no control scheme '" + std::string(name) + "'");
  return asset_->controlSchemes().at(static_cast<std::size_t>(index));
}

void MirelInputActionMaps::Unregister(MapEntry& entry, Receiver& receiver) {
  std::size_t i = 0;
  for (engine::InputAction* action : entry.actions) {
    // Each action uses three tokens: with six, i reaches 6 after two actions and 6 + 3 > 6 stops
    // the walk. An empty list stops at once, so a repeated call does nothing.
    if (i + 3 > receiver.tokens.size()) break;
    action->started.Remove(receiver.tokens[i++]);
    action->performed.Remove(receiver.tokens[i++]);
    action->canceled.Remove(receiver.tokens[i++]);
  }
  receiver.tokens.clear();
}
