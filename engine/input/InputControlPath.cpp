/*
 * Splits a path at its first '/' into device and control, then asks each matching connected device
 * for its value. Later slashes stay in the control, so "<Gamepad>/dpad/up" asks for "dpad/up".
 */
#include "engine/input/InputControlPath.h"

#include "engine/input/InputDevice.h"
#include "engine/input/InputText.h"

namespace engine {

bool InputControlPath::Read(std::string_view path, const std::vector<InputDevice*>& devices, InputValue& out) {
  const std::size_t slash = path.find('/');
  if (slash == std::string_view::npos || slash + 1 >= path.size()) return false;
  std::string_view layout = path.substr(0, slash);
  const std::string_view control = path.substr(slash + 1);
  const bool anyDevice = layout == "*";
  if (!anyDevice) {
    if (layout.size() < 2 || layout.front() != '<' || layout.back() != '>') return false;
    layout = layout.substr(1, layout.size() - 2);
  }
  bool found = false;
  for (InputDevice* device : devices) {
    if (!device || !device->connected()) continue;
    if (!anyDevice && !SameName(device->layout(), layout)) continue;
    std::string_view name = control;
    // The usage is resolved per device, since each may carry it on a different control.
    if (control.size() > 2 && control.front() == '{' && control.back() == '}') {
      name = device->ControlWithUsage(control.substr(1, control.size() - 2));
      if (name.empty()) continue;
    }
    InputValue v;
    if (!device->Read(name, v)) continue;
    // The first match is taken even at zero; a later one must be strictly larger, so a tie keeps
    // the earlier device.
    if (!found || v.magnitude() > out.magnitude()) out = v;
    found = true;
  }
  return found;
}

}  // namespace engine
