/*
 * Connects receivers to the actions of one input map and takes them off again. The accessor keeps
 * no state of its own: each call looks up the wrapper's entry for its map index, which holds the
 * map, the action list and the receivers. The callback methods all end in AddReceiver,
 * RemoveReceiver or SetReceiver, which keep the stored tokens in step with the live subscriptions.
 */
#include "input/MirelInputMapActions.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "input/MirelInputActionMaps.h"

engine::InputActionMap* MirelInputMapActions::Get() const { return wrapper_->Entry(map_).map; }

void MirelInputMapActions::Enable() const {
  if (engine::InputActionMap* map = Get()) map->Enable();
}

void MirelInputMapActions::Disable() const {
  if (engine::InputActionMap* map = Get()) map->Disable();
}

bool MirelInputMapActions::enabled() const {
  const engine::InputActionMap* map = Get();
  return map && map->enabled();
}

engine::InputAction* MirelInputMapActions::operator[](std::string_view actionName) const {
  const engine::InputActionMap* map = Get();
  if (!map) throw std::out_of_range("no action '" + std::string(actionName) + "': the input action maps are disposed");
  return map->FindAction(actionName, true);
}

engine::InputAction* MirelInputMapActions::Action(std::size_t index) const {
  const std::vector<engine::InputAction*>& actions = wrapper_->Entry(map_).actions;
  if (index >= actions.size()) {
    throw std::out_of_range("no action at " + std::to_string(index) + " of input action map " + std::to_string(map_));
  }
  return actions[index];
}

void MirelInputMapActions::AddCallbacks(IActions* instance) const {
  if (!instance) return;
  const MirelInputActionMaps::MapEntry& entry = wrapper_->Entry(map_);
  std::vector<std::string> names;
  for (const engine::InputAction* action : entry.actions) names.push_back(action->name());
  // The names are copied in action order, so the index AddReceiver passes back picks the right
  // one. The instance is held as a bare pointer and must be removed before it dies.
  AddReceiver(instance, [instance, names = std::move(names)](std::size_t action, const Context& context) {
    instance->OnAction(names.at(action), context);
  });
}

void MirelInputMapActions::SetCallbacks(IActions* instance) const {
  SetReceiver(nullptr, Call());
  AddCallbacks(instance);
}

void MirelInputMapActions::AddReceiver(const void* instance, Call call) const {
  MirelInputActionMaps::MapEntry& entry = wrapper_->Entry(map_);
  if (!instance || !call || !entry.map) return;
  auto same = [instance](const MirelInputActionMaps::Receiver& r) { return r.instance == instance; };
  // Identity is the address alone, so adding the same instance with a different call keeps the
  // first call.
  if (std::any_of(entry.receivers.begin(), entry.receivers.end(), same)) return;
  MirelInputActionMaps::Receiver receiver;
  receiver.instance = instance;
  // One shared copy of the call serves each subscription, so any state inside it is shared too. A
  // map with 4 actions gives 12 subscriptions and 12 tokens.
  auto shared = std::make_shared<Call>(std::move(call));
  for (std::size_t i = 0; i < entry.actions.size(); ++i) {
    auto forward = [shared, i](const Context& context) { (*shared)(i, context); };
    engine::InputAction* action = entry.actions[i];
    receiver.tokens.push_back(action->started.Add(forward));
    receiver.tokens.push_back(action->performed.Add(forward));
    receiver.tokens.push_back(action->canceled.Add(forward));
  }
  entry.receivers.push_back(std::move(receiver));
}

void MirelInputMapActions::RemoveReceiver(const void* instance) const {
  MirelInputActionMaps::MapEntry& entry = wrapper_->Entry(map_);
  auto it = std::find_if(entry.receivers.begin(), entry.receivers.end(),
                         [instance](const MirelInputActionMaps::Receiver& r) { return r.instance == instance; });
  if (!instance || it == entry.receivers.end()) return;
  // Unregister needs the tokens stored in the receiver, so it must run before the erase.
  wrapper_->Unregister(entry, *it);
  entry.receivers.erase(it);
}

void MirelInputMapActions::SetReceiver(const void* instance, Call call) const {
  MirelInputActionMaps::MapEntry& entry = wrapper_->Entry(map_);
  // Even an instance that is already registered is dropped first; otherwise AddReceiver would take
  // it for a duplicate and keep its old call.
  for (MirelInputActionMaps::Receiver& receiver : entry.receivers) wrapper_->Unregister(entry, receiver);
  entry.receivers.clear();
  AddReceiver(instance, std::move(call));
}
