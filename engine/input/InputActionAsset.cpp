/*
 * Turns the JSON text of an action definition into maps, actions, bindings and control schemes,
 * and answers lookups over the result. Loading runs top down: the root is parsed, the asset is
 * created, and each map is added to it before its own content is read. Within a map the actions
 * come before the bindings, because AddBinding refuses a binding whose action it can't find.
 * Lookups walk the maps in the order they were added, so the first match wins. The pointers they
 * return stay owned by the maps.
 */
#include "engine/input/InputActionAsset.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

#include "engine/input/InputText.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// A missing key and a null both read as empty text, so fields may be left out of a definition. A
// value of another type throws instead of being converted.
std::string Text(const Json& j, const char* key) {
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return {};
  if (!it->is_string()) throw std::invalid_argument(std::string("'") + key + "' is not a text");
  return it->get<std::string>();
}

bool Flag(const Json& j, const char* key) {
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return false;
  if (!it->is_boolean()) throw std::invalid_argument(std::string("'") + key + "' is not true or false");
  return it->get<bool>();
}

// Returns a reference into j, so j must outlive its use. The static empty array gives a missing or
// null list something to refer to after the call ends.
const Json& List(const Json& j, const char* key) {
  static const Json empty = Json::array();
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return empty;
  if (!it->is_array()) throw std::invalid_argument(std::string("'") + key + "' is not a list");
  return *it;
}

// An action without a type gets here as empty text and becomes a Value action.
InputActionType TypeOf(const std::string& type) {
  if (type.empty() || SameName(type, "Value")) return InputActionType::Value;
  if (SameName(type, "Button")) return InputActionType::Button;
  if (SameName(type, "PassThrough")) return InputActionType::PassThrough;
  throw std::invalid_argument("unknown action type '" + type + "'");
}

void LoadMap(InputActionMap& map, const Json& j) {
  for (const Json& a : List(j, "actions")) {
    InputAction* action = map.AddAction(Text(a, "name"), Text(a, "id"), TypeOf(Text(a, "type")));
    action->SetExpectedControlType(Text(a, "expectedControlType"));
    action->SetProcessors(Text(a, "processors"));
    action->interactions = Text(a, "interactions");
    action->SetInitialStateCheck(Flag(a, "initialStateCheck"));
  }
  // Parts must directly follow their composite, since ReadComposite finds them by position. The
  // flag stays true through a run of parts and is set anew by the next other binding: after
  // composite, part, part, plain, one more part throws.
  bool inComposite = false;
  for (const Json& b : List(j, "bindings")) {
    InputBinding binding;
    binding.name = Text(b, "name");
    binding.id = Text(b, "id");
    binding.path = Text(b, "path");
    binding.interactions = Text(b, "interactions");
    binding.processors = Text(b, "processors");
    binding.groups = Text(b, "groups");
    binding.action = Text(b, "action");
    binding.isComposite = Flag(b, "isComposite");
    binding.isPartOfComposite = Flag(b, "isPartOfComposite");
    if (binding.isPartOfComposite && !inComposite)
      throw std::invalid_argument("composite part '" + binding.name + "' follows no composite");
    if (!binding.isPartOfComposite) inComposite = binding.isComposite;
    map.AddBinding(std::move(binding));
  }
}

}  // namespace

std::unique_ptr<InputActionAsset> InputActionAsset::FromJson(std::string_view json) {
  Json root;
  try {
    root = Json::parse(json);
  } catch (const Json::exception& e) {
    // Library errors are rethrown as std::invalid_argument, so callers have one type to catch for
    // a bad definition.
    throw std::invalid_argument(std::string("action definition is not JSON: ") + e.what());
  }
  if (!root.is_object()) throw std::invalid_argument("action definition is not an object");
  auto asset = std::make_unique<InputActionAsset>(Text(root, "name"));
  try {
    for (const Json& m : List(root, "maps")) {
      // FindActionMap also compares ids, so a map named like an earlier map's id is refused too.
      if (asset->FindActionMap(Text(m, "name")))
        throw std::invalid_argument("map '" + Text(m, "name") + "' is defined twice");
      LoadMap(*asset->AddActionMap(Text(m, "name"), Text(m, "id")), m);
    }
    for (const Json& s : List(root, "controlSchemes")) {
      InputControlScheme scheme{Text(s, "name"), Text(s, "bindingGroup"), {}};
      for (const Json& d : List(s, "devices")) scheme.devices.push_back(Text(d, "devicePath"));
      asset->schemes_.push_back(std::move(scheme));
    }
  } catch (const Json::exception& e) {
    throw std::invalid_argument(std::string("bad action definition: ") + e.what());
  }
  return asset;
}

InputActionAsset::InputActionAsset(std::string name) : name_(std::move(name)) {}

// Runs while maps_ still exists, so the actions are disabled before they are destroyed.
InputActionAsset::~InputActionAsset() { Disable(); }

// The maps are held by pointer, so the returned address stays valid when maps_ grows.
InputActionMap* InputActionAsset::AddActionMap(std::string name, std::string id) {
  maps_.push_back(std::make_unique<InputActionMap>(this, std::move(name), std::move(id)));
  return maps_.back().get();
}

int InputActionAsset::FindControlSchemeIndex(std::string_view name) const {
  for (std::size_t i = 0; i < schemes_.size(); ++i)
    if (SameName(schemes_[i].name, name)) return static_cast<int>(i);
  return -1;
}

// Names match without case, ids exactly. The check for an empty id keeps an empty search text from
// matching a map by its missing id.
InputActionMap* InputActionAsset::FindActionMap(std::string_view nameOrId, bool throwIfNotFound) const {
  for (const auto& m : maps_)
    if (SameName(m->name(), nameOrId) || (!m->id().empty() && m->id() == nameOrId)) return m.get();
  if (throwIfNotFound) throw std::out_of_range("no action map '" + std::string(nameOrId) + "'");
  return nullptr;
}

// The text is split at the first slash: "Movement/Player Hopping" looks for "Player Hopping" in
// the map "Movement" alone. If that fails, the other maps are not tried.
InputAction* InputActionAsset::FindAction(std::string_view nameOrId, bool throwIfNotFound) const {
  const std::size_t slash = nameOrId.find('/');
  if (slash != std::string_view::npos) {
    if (InputActionMap* map = FindActionMap(nameOrId.substr(0, slash)))
      if (InputAction* a = map->FindAction(nameOrId.substr(slash + 1))) return a;
  } else {
    for (const auto& m : maps_)
      if (InputAction* a = m->FindAction(nameOrId)) return a;
  }
  if (throwIfNotFound) throw std::out_of_range("no action '" + std::string(nameOrId) + "'");
  return nullptr;
}

// Goes by the action's links back to its map and asset, without a search. Null, or an action
// without a map, gives false.
bool InputActionAsset::Contains(const InputAction* action) const {
  return action && action->actionMap() && action->actionMap()->asset() == this;
}

std::vector<InputAction*> InputActionAsset::actions() const {
  std::vector<InputAction*> out;
  for (const auto& m : maps_)
    for (const auto& a : m->actions()) out.push_back(a.get());
  return out;
}

std::vector<const InputBinding*> InputActionAsset::bindings() const {
  std::vector<const InputBinding*> out;
  for (const auto& m : maps_)
    for (const InputBinding& b : m->bindings()) out.push_back(&b);
  return out;
}

// A mask with all four fields empty matches the first binding there is. When action is given it is
// written on both outcomes, with null if nothing matches.
int InputActionAsset::FindBinding(const InputBinding& mask, InputAction** action) const {
  // Counts on across the maps, composites and parts included, to agree with bindings(). With 14
  // bindings in the first map, the first one of the second map has index 14.
  int index = 0;
  for (const auto& m : maps_) {
    for (const InputBinding& b : m->bindings()) {
      const bool match = (mask.path.empty() || SameName(mask.path, b.path)) &&
                         (mask.groups.empty() || b.HasGroup(mask.groups)) &&
                         (mask.name.empty() || SameName(mask.name, b.name)) &&
                         (mask.action.empty() || SameName(mask.action, b.action));
      if (match) {
        if (action) *action = m->FindAction(b.action);
        return index;
      }
      ++index;
    }
  }
  if (action) *action = nullptr;
  return -1;
}

void InputActionAsset::Enable() {
  for (auto& m : maps_) m->Enable();
}

void InputActionAsset::Disable() {
  for (auto& m : maps_) m->Disable();
}

// One enabled action in one map is enough, so true doesn't mean that the whole asset is enabled.
bool InputActionAsset::enabled() const {
  for (const auto& m : maps_)
    if (m->enabled()) return true;
  return false;
}

}  // namespace engine
