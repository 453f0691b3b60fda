#pragma once

#include <memory>
#include <vector>

namespace engine {

class GamepadDevice;
class InputAction;
class InputDevice;
class KeyboardDevice;

// Runs the action maps: keeps the devices they read (the engine's keyboard
// and pad, plus any added) and evaluates every enabled action once per
// frame, in EarlyUpdate right after Input is read, in the order the actions
// were enabled. Engine::Reset drops added devices and forgets enabled
// actions (their assets' owners are gone with the test or scene).
class InputActionSystem {
 public:
  // The keyboard, the pad, then added devices in order.
  static std::vector<InputDevice*> devices();
  static void AddDevice(std::shared_ptr<InputDevice> device);
  static void RemoveDevice(const InputDevice* device);
  static KeyboardDevice& keyboard();
  static GamepadDevice& gamepad();

  // The devices an action reads: its asset's list, else devices().
  static std::vector<InputDevice*> DevicesFor(const InputAction& action);

  // One evaluation of every enabled action; the frame hook calls it.
  static void Update();
  static int enabledCount();
  // Registers the frame hook (done when the first action is enabled).
  static void Install();

  // Called by InputAction.
  static void Register(InputAction* action);
  static void Unregister(InputAction* action);
};

}  // namespace engine
