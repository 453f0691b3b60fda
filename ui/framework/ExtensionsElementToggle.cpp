/*
 * Adds a closure to a toggle's OnToggleChange that owns its action and sound paths, so it does not
 * depend on the caller's objects staying alive. The new state goes to the action but does not
 * influence the sounds.
 */
#include "ui/framework/ExtensionsElementToggle.h"

#include "services/PlatformFace.h"

namespace Core::UI {

View::Element::ElementToggle* ExtensionsElementToggle::AddOnChange(View::Element::ElementToggle* toggle,
                                                                   std::function<void(bool)> action,
                                                                   std::vector<std::string> soundPaths) {
  if (!toggle) return toggle;
  toggle->OnToggleChange.Add([action = std::move(action), soundPaths = std::move(soundPaths)](bool on) {
    // An empty action is allowed and leaves a listener with sounds alone; calling an empty
    // std::function would throw.
    if (action) action(on);
    for (const std::string& path : soundPaths) PlatformFace::PlayIfPresent(path);
  });
  return toggle;
}

std::vector<View::Element::ElementToggle*>& ExtensionsElementToggle::AddOnChange(
    std::vector<View::Element::ElementToggle*>& toggles, std::function<void(bool)> action,
    std::vector<std::string> soundPaths) {
  for (auto* t : toggles) AddOnChange(t, action, soundPaths);
  return toggles;
}

}  // namespace Core::UI
