/*
 * Keeps the actions and bindings of one map and works out an action's value from the devices.
 * Actions have to be added before the bindings that name them. AddBinding parses the processor
 * text once, so that reading only applies the finished list. ReadBindings goes through the
 * bindings in order, leaves a composite and its parts to ReadComposite, and keeps the value with
 * the greatest magnitude. The asset's binding mask is looked up during each read, so changing it
 * needs no reloading.
 */
#include "engine/input/InputActionMap.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/input/InputActionAsset.h"
#include "engine/input/InputControlPath.h"
#include "engine/input/InputText.h"

namespace engine {
namespace {

// "2DVector(mode=2)" -> "2DVector" and the value of one parameter.
std::string_view CompositeName(std::string_view path) { return path.substr(0, path.find('(')); }

// Returns the fallback when there are no parentheses, the key is absent or its value is not a
// number. For "1DAxis(minValue=0,maxValue=2)" and the key "maxValue", the first piece is passed
// over and the second gives 2.
float CompositeParam(std::string_view path, std::string_view key, float fallback) {
  const std::size_t open = path.find('(');
  if (open == std::string_view::npos) return fallback;
  std::string_view args = path.substr(open + 1);
  if (!args.empty() && args.back() == ')') args.remove_suffix(1);
  while (!args.empty()) {
    const std::size_t comma = args.find(',');
    const std::string_view one = args.substr(0, comma);
    const std::size_t eq = one.find('=');
    if (eq != std::string_view::npos && SameName(one.substr(0, eq), key)) {
      try {
        return std::stof(std::string(one.substr(eq + 1)));
      } catch (const std::exception&) {
        return fallback;
      }
    }
    if (comma == std::string_view::npos) break;
    args.remove_prefix(comma + 1);
  }
  return fallback;
}

}  // namespace

InputActionMap::InputActionMap(InputActionAsset* asset, std::string name, std::string id)
    : asset_(asset), name_(std::move(name)), id_(std::move(id)) {}

InputAction* InputActionMap::AddAction(std::string name, std::string id, InputActionType type) {
  // Ids are searched too, so a name equal to an earlier action's id is refused.
  if (FindAction(name)) throw std::invalid_argument("action '" + name + "' is twice in map '" + name_ + "'");
  actions_.push_back(std::make_unique<InputAction>(this, std::move(name), std::move(id), type));
  return actions_.back().get();
}

void InputActionMap::AddBinding(InputBinding binding) {
  // A binding may leave its action empty. For a part that is enough, as ReadComposite goes by
  // position and not by the part's action.
  if (!binding.action.empty() && !FindAction(binding.action))
    throw std::invalid_argument("binding of unknown action '" + binding.action + "' in map '" + name_ + "'");
  // Done before the binding is stored, so a list that throws leaves the map unchanged.
  binding.processorList = InputProcessor::ParseList(binding.processors);
  bindings_.push_back(std::move(binding));
}

InputAction* InputActionMap::FindAction(std::string_view nameOrId, bool throwIfNotFound) const {
  for (const auto& a : actions_)
    if (SameName(a->name(), nameOrId) || (!a->id().empty() && a->id() == nameOrId)) return a.get();
  if (throwIfNotFound) throw std::out_of_range("no action '" + std::string(nameOrId) + "' in map '" + name_ + "'");
  return nullptr;
}

void InputActionMap::Enable() {
  for (auto& a : actions_) a->Enable();
}

void InputActionMap::Disable() {
  for (auto& a : actions_) a->Disable();
}

bool InputActionMap::enabled() const {
  return std::any_of(actions_.begin(), actions_.end(), [](const auto& a) { return a->enabled(); });
}

// Without an asset or a mask nothing is masked; with a mask, a binding that has no group is left
// out.
bool InputActionMap::Masked(const InputBinding& b) const {
  if (!asset_ || !asset_->bindingMask()) return false;
  return !b.HasGroup(*asset_->bindingMask());
}

// Takes index at the composite and leaves it at the last part, so the caller's own increment lands
// on the next binding: parts at 1 to 4 after a composite at 0 leave 4.
InputValue InputActionMap::ReadComposite(std::size_t& index, const std::vector<InputDevice*>& devices) const {
  const InputBinding& composite = bindings_[index];
  const std::string_view kind = CompositeName(composite.path);
  float up = 0, down = 0, left = 0, right = 0, positive = 0, negative = 0;
  const float mode = CompositeParam(composite.path, "mode", 0.0f);
  for (++index; index < bindings_.size() && bindings_[index].isPartOfComposite; ++index) {
    const InputBinding& part = bindings_[index];
    InputValue v;
    if (Masked(part) || !InputControlPath::Read(part.path, devices, v)) continue;
    float amount = InputProcessor::ApplyAll(part.processorList, v).magnitude();
    // Outside mode 2 and "1DAxis", a part counts as fully on or off, judged by the press point.
    if (mode != 2.0f && !SameName(kind, "1DAxis")) amount = amount >= InputAction::kPressPoint ? 1.0f : 0.0f;
    float* slot = SameName(part.name, "up")         ? &up
                  : SameName(part.name, "down")     ? &down
                  : SameName(part.name, "left")     ? &left
                  : SameName(part.name, "right")    ? &right
                  : SameName(part.name, "positive") ? &positive
                  : SameName(part.name, "negative") ? &negative
                                                    : nullptr;
    // Parts of the same name are alternatives: two "up" keys held together still give 1, not 2.
    if (slot) *slot = std::max(*slot, amount);
  }
  --index;  // the loop above stops on the first binding after the parts
  if (SameName(kind, "1DAxis")) {
    // Opposite sides cancel out completely, even when unequal: 1 against 0.4 gives 0, not 0.6.
    const float value = positive > 0 && negative > 0 ? 0.0f : positive - negative;
    return InputValue::Axis(std::clamp(value, CompositeParam(composite.path, "minValue", -1.0f),
                                       CompositeParam(composite.path, "maxValue", 1.0f)));
  }
  if (SameName(kind, "2DVector") || SameName(kind, "Dpad")) {
    Vector2 v(right - left, up - down);
    const float len = std::sqrt(v.x * v.x + v.y * v.y);
    // Keeps diagonals as long as straight moves in mode 0: (1, 1) becomes about (0.707, 0.707).
    // Other modes keep (1, 1).
    if (mode == 0.0f && len > 1.0f) v = Vector2(v.x / len, v.y / len);
    return InputValue::Vector(v);
  }
  return InputValue{};
}

InputValue InputActionMap::ReadBindings(const InputAction& action, const std::vector<InputDevice*>& devices) const {
  InputValue best;
  bool any = false;
  for (std::size_t i = 0; i < bindings_.size(); ++i) {
    const InputBinding& b = bindings_[i];
    // Parts are skipped here, including those of another action's composite, because they only
    // have meaning through their composite.
    if (b.isPartOfComposite || !SameName(b.action, action.name())) continue;
    InputValue v;
    if (b.isComposite) {
      v = ReadComposite(i, devices);
    } else if (Masked(b) || !InputControlPath::Read(b.path, devices, v)) {
      continue;
    }
    v = InputProcessor::ApplyAll(b.processorList, v);
    // The first readable binding is taken even at magnitude 0; after that only a strictly greater
    // one replaces it, so a tie keeps the earlier binding.
    if (!any || v.magnitude() > best.magnitude()) best = v;
    any = true;
  }
  // A vector action reads vectors even from axis controls, and the other
  // way round.
  const bool wantsVector = SameName(action.expectedControlType(), "Vector2");
  // An axis value of 1 becomes the vector (1, 0).
  if (any && wantsVector && !best.isVector) best = InputValue::Vector(Vector2(best.v.x, 0.0f));
  return best;
}

}  // namespace engine
