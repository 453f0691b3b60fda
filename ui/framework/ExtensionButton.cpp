/*
 * Builds one click handler per button that runs the action and then plays its sounds. The
 * fixed-path form wraps its list in a provider and goes through AddOnClickSoundsEvent, and the
 * list forms call the single-button form for each entry. Handlers add up over repeated calls until
 * RemoveAllOnClick clears them.
 */
#include "ui/framework/ExtensionButton.h"

#include <memory>

#include "services/PlatformFace.h"

namespace Core::UI {

engine::Button* ExtensionButton::AddOnClick(engine::Button* button, std::function<void()> action,
                                            std::vector<std::string> soundPaths) {
  // Copies of the handler share this one list; each click still gets its own copy of the paths
  // from the provider.
  auto paths = std::make_shared<std::vector<std::string>>(std::move(soundPaths));
  return AddOnClickSoundsEvent(button, std::move(action), [paths] { return *paths; });
}

std::vector<engine::Button*>& ExtensionButton::AddOnClick(std::vector<engine::Button*>& buttons,
                                                          std::function<void()> action,
                                                          std::vector<std::string> soundPaths) {
  for (engine::Button* b : buttons) AddOnClick(b, action, soundPaths);
  return buttons;
}

engine::Button* ExtensionButton::AddOnClickSoundsEvent(engine::Button* button, std::function<void()> action,
                                                       PathsProvider provider) {
  if (!button) return button;
  // Copied, not moved, because the branch below still needs action. Without a provider this copy
  // is registered as it is.
  std::function<void()> handler = action;
  if (provider) {
    handler = [action = std::move(action), provider = std::move(provider)] {
      // The action may be empty here, in which case the click just plays the sounds.
      if (action) action();
      for (const std::string& path : provider()) PlatformFace::PlayIfPresent(path);
    };
  }
  // With neither action nor provider the handler is empty and nothing is registered.
  if (handler) button->onClick.Add(std::move(handler));
  return button;
}

std::vector<engine::Button*>& ExtensionButton::AddOnClickSoundsEvent(std::vector<engine::Button*>& buttons,
                                                                     std::function<void()> action,
                                                                     PathsProvider provider) {
  // Passed by copy, since moving them would leave nothing for the buttons after the first.
  for (engine::Button* b : buttons) AddOnClickSoundsEvent(b, action, provider);
  return buttons;
}

engine::Button* ExtensionButton::AddOnClickSoundEvent(engine::Button* button, std::function<void()> action,
                                                      PathProvider provider) {
  if (!button) return button;
  std::function<void()> handler = action;
  if (provider) {
    handler = [action = std::move(action), provider = std::move(provider)] {
      if (action) action();
      PlatformFace::PlayIfPresent(provider());
    };
  }
  if (handler) button->onClick.Add(std::move(handler));
  return button;
}

std::vector<engine::Button*>& ExtensionButton::AddOnClickSoundEvent(std::vector<engine::Button*>& buttons,
                                                                    std::function<void()> action,
                                                                    PathProvider provider) {
  for (engine::Button* b : buttons) AddOnClickSoundEvent(b, action, provider);
  return buttons;
}

engine::Button* ExtensionButton::RemoveAllOnClick(engine::Button* button) {
  if (button) button->onClick.Clear();
  return button;
}

std::vector<engine::Button*>& ExtensionButton::RemoveAllOnClick(std::vector<engine::Button*>& buttons) {
  for (engine::Button* b : buttons) RemoveAllOnClick(b);
  return buttons;
}

}  // namespace Core::UI
