#include "input/MirelInputActionMaps.h"

#include <algorithm>
#include <stdexcept>

namespace {

using Context = engine::InputAction::CallbackContext;

}  // namespace

MirelInputActionMaps::MirelInputActionMaps() : asset_(engine::InputActionAsset::FromJson(kDefinition)) {
  for (int i = 0; i < kMapCount; ++i) {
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

const engine::InputControlScheme& MirelInputActionMaps::KeyboardScheme() {
  if (m_KeyboardSchemeIndex == -1) m_KeyboardSchemeIndex = asset_->FindControlSchemeIndex("Keyboard");
  return asset_->controlSchemes().at(static_cast<std::size_t>(m_KeyboardSchemeIndex));
}

const engine::InputControlScheme& MirelInputActionMaps::GamePadScheme() {
  if (m_GamePadSchemeIndex == -1) m_GamePadSchemeIndex = asset_->FindControlSchemeIndex("GamePad");
  return asset_->controlSchemes().at(static_cast<std::size_t>(m_GamePadSchemeIndex));
}

void MirelInputActionMaps::Unregister(MapEntry& entry, Receiver& receiver) {
  std::size_t i = 0;
  for (engine::InputAction* action : entry.actions) {
    if (i + 3 > receiver.tokens.size()) break;
    action->started.Remove(receiver.tokens[i++]);
    action->performed.Remove(receiver.tokens[i++]);
    action->canceled.Remove(receiver.tokens[i++]);
  }
  receiver.tokens.clear();
}

engine::InputActionMap* MirelInputActionMaps::MapActions::Get() const {
  return wrapper_->maps_[static_cast<std::size_t>(map_)].map;
}

engine::InputAction* MirelInputActionMaps::MapActions::operator[](std::string_view actionName) const {
  return Get()->FindAction(actionName, true);
}

void MirelInputActionMaps::MapActions::AddCallbacks(IActions* instance) const {
  MapEntry& entry = wrapper_->maps_[static_cast<std::size_t>(map_)];
  if (!instance) return;
  auto same = [instance](const Receiver& r) { return r.instance == instance; };
  if (std::any_of(entry.receivers.begin(), entry.receivers.end(), same)) return;
  Receiver receiver;
  receiver.instance = instance;
  for (engine::InputAction* action : entry.actions) {
    const std::string name = action->name();
    auto forward = [instance, name](const Context& context) { instance->OnAction(name, context); };
    receiver.tokens.push_back(action->started.Add(forward));
    receiver.tokens.push_back(action->performed.Add(forward));
    receiver.tokens.push_back(action->canceled.Add(forward));
  }
  entry.receivers.push_back(std::move(receiver));
}

void MirelInputActionMaps::MapActions::RemoveCallbacks(IActions* instance) const {
  MapEntry& entry = wrapper_->maps_[static_cast<std::size_t>(map_)];
  auto it = std::find_if(entry.receivers.begin(), entry.receivers.end(),
                         [instance](const Receiver& r) { return r.instance == instance; });
  if (it == entry.receivers.end()) return;
  wrapper_->Unregister(entry, *it);
  entry.receivers.erase(it);
}

void MirelInputActionMaps::MapActions::SetCallbacks(IActions* instance) const {
  MapEntry& entry = wrapper_->maps_[static_cast<std::size_t>(map_)];
  for (Receiver& receiver : entry.receivers) wrapper_->Unregister(entry, receiver);
  entry.receivers.clear();
  AddCallbacks(instance);
}
