/*
 * Translates control names into key codes and reads their state from Input as an axis of 0 or 1.
 * Single letters and digits are computed, other names come from a table, and a usage resolves to a
 * control name that can be passed back to the read. The device keeps no state of its own, so its
 * values are as fresh as Input's.
 */
#include "engine/input/KeyboardDevice.h"

#include <array>
#include <utility>

#include "engine/input/Input.h"
#include "engine/input/InputText.h"

namespace engine {
namespace {

// Letters and digits are left out because KeyOf computes them. The size is written out, so adding
// an entry means raising it too.
constexpr std::array<std::pair<std::string_view, KeyCode>, 40> kNamed{{
    {"space", KeyCode::Space},         {"enter", KeyCode::Return},           {"numpadEnter", KeyCode::KeypadEnter},
    {"escape", KeyCode::Escape},       {"tab", KeyCode::Tab},                {"backquote", KeyCode::BackQuote},
    {"backspace", KeyCode::Backspace}, {"delete", KeyCode::Delete},          {"insert", KeyCode::Insert},
    {"home", KeyCode::Home},           {"end", KeyCode::End},                {"pageUp", KeyCode::PageUp},
    {"pageDown", KeyCode::PageDown},   {"upArrow", KeyCode::UpArrow},        {"downArrow", KeyCode::DownArrow},
    {"leftArrow", KeyCode::LeftArrow}, {"rightArrow", KeyCode::RightArrow},  {"leftShift", KeyCode::LeftShift},
    {"rightShift", KeyCode::RightShift}, {"leftCtrl", KeyCode::LeftControl}, {"rightCtrl", KeyCode::RightControl},
    {"leftAlt", KeyCode::LeftAlt},     {"rightAlt", KeyCode::RightAlt},      {"minus", KeyCode::Minus},
    {"equals", KeyCode::Equals},       {"comma", KeyCode::Comma},            {"period", KeyCode::Period},
    {"slash", KeyCode::Slash},         {"f1", KeyCode::F1},                  {"f2", KeyCode::F2},
    {"f3", KeyCode::F3},               {"f4", KeyCode::F4},                  {"f5", KeyCode::F5},
    {"f6", KeyCode::F6},               {"f7", KeyCode::F7},                  {"f8", KeyCode::F8},
    {"f9", KeyCode::F9},               {"f10", KeyCode::F10},                {"f11", KeyCode::F11},
    {"f12", KeyCode::F12},
}};

}  // namespace

const std::string& KeyboardDevice::layout() const {
  // Static, because callers get a reference that has to outlive the call.
  static const std::string name = "Keyboard";
  return name;
}

KeyCode KeyboardDevice::KeyOf(std::string_view control) {
  if (control.size() == 1) {
    char c = control[0];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    // Relies on the letter codes following one another from A: "d" gives A + 3. The digits need
    // the same from Alpha0, so "7" gives Alpha0 + 7.
    if (c >= 'a' && c <= 'z') return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (c - 'a'));
    if (c >= '0' && c <= '9') return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (c - '0'));
  }
  for (const auto& [name, key] : kNamed)
    if (SameName(control, name)) return key;
  return KeyCode::None;
}

bool KeyboardDevice::Read(std::string_view control, InputValue& out) const {
  // Handled before the lookup, since it stands for no single key and KeyOf would find none.
  if (SameName(control, "anyKey")) {
    out = InputValue::Axis(Input::anyKey() ? 1.0f : 0.0f);
    return true;
  }
  const KeyCode key = KeyOf(control);
  // An unknown name is a failure rather than a 0, so a path lookup can tell a missing control from
  // a key at rest.
  if (key == KeyCode::None) return false;
  out = InputValue::Axis(Input::GetKey(key) ? 1.0f : 0.0f);
  return true;
}

std::string_view KeyboardDevice::ControlWithUsage(std::string_view usage) const {
  // The name must be one that KeyOf knows. The view points at a literal, so it stays valid after
  // the return.
  return SameName(usage, "Back") ? std::string_view("escape") : std::string_view();
}

}  // namespace engine
