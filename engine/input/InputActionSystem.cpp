/*
 * Keeps one process-wide state object holding the devices and the list of enabled actions, and
 * evaluates those actions from a frame hook. Registering an action installs the hook on first use;
 * each update then walks the list and hands every action either its asset's own devices or the
 * shared set. A reset empties the list and the added devices, while the built-in keyboard and pad
 * stay in place.
 */
#include "engine/input/InputActionSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/input/GamepadDevice.h"
#include "engine/input/Input.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/KeyboardDevice.h"

namespace engine {
namespace {

struct SystemState {
  KeyboardDevice keyboard;
  GamepadDevice gamepad;
  std::vector<std::shared_ptr<InputDevice>> added;
  std::vector<InputAction*> enabled;
  bool installed = false;
};

SystemState& S() {
  // Never destroyed: actions of assets freed late at exit still unregister.
  static SystemState& state = *new SystemState();
  return state;
}

void AddHook() { Engine::AddFrameHook(FrameStage::EarlyUpdate, [] { InputActionSystem::Update(); }); }

}  // namespace

void InputActionSystem::Install() {
  SystemState& s = S();
  // The flag stays set across a reset, so the reset handler is registered once and is itself what
  // adds the hook again.
  if (s.installed) return;
  s.installed = true;
  // Input first, so its hook (and its reset handler) come before ours.
  Input::Install();
  Engine::AddResetHandler([] {
    S().added.clear();
    S().enabled.clear();
    AddHook();
  });
  AddHook();
}

std::vector<InputDevice*> InputActionSystem::devices() {
  SystemState& s = S();
  std::vector<InputDevice*> out{&s.keyboard, &s.gamepad};
  for (const auto& d : s.added) out.push_back(d.get());
  return out;
}

void InputActionSystem::AddDevice(std::shared_ptr<InputDevice> device) {
  if (device) S().added.push_back(std::move(device));
}

void InputActionSystem::RemoveDevice(const InputDevice* device) {
  auto& added = S().added;
  // Devices match by address, so a pointer that was not added removes nothing.
  added.erase(std::remove_if(added.begin(), added.end(), [&](const auto& d) { return d.get() == device; }),
              added.end());
}

KeyboardDevice& InputActionSystem::keyboard() { return S().keyboard; }

GamepadDevice& InputActionSystem::gamepad() { return S().gamepad; }

std::vector<InputDevice*> InputActionSystem::DevicesFor(const InputAction& action) {
  const InputActionAsset* asset = action.actionMap() ? action.actionMap()->asset() : nullptr;
  // The asset's list replaces the shared devices; the two are not merged.
  return asset && asset->devices() ? *asset->devices() : devices();
}

void InputActionSystem::Update() {
  const std::vector<InputDevice*> all = devices();
  // A notice may enable or disable actions: walk a copy and skip those
  // that left in between.
  const std::vector<InputAction*> snapshot = S().enabled;
  for (InputAction* action : snapshot) {
    const auto& live = S().enabled;
    // The pointer is only compared here, not followed, so an action that unregistered and was
    // destroyed during an earlier notice is not touched.
    if (std::find(live.begin(), live.end(), action) == live.end()) continue;
    const InputActionAsset* asset = action->actionMap() ? action->actionMap()->asset() : nullptr;
    action->Evaluate(asset && asset->devices() ? *asset->devices() : all);
  }
}

int InputActionSystem::enabledCount() { return static_cast<int>(S().enabled.size()); }

void InputActionSystem::Register(InputAction* action) {
  Install();
  auto& list = S().enabled;
  // Registering twice keeps the first position, so an action is evaluated once per update.
  if (std::find(list.begin(), list.end(), action) == list.end()) list.push_back(action);
}

void InputActionSystem::Unregister(InputAction* action) {
  auto& list = S().enabled;
  list.erase(std::remove(list.begin(), list.end(), action), list.end());
}

}  // namespace engine
