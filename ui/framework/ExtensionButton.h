#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Button.h"

namespace Core::UI {

// Wires buttons in one call, with click sounds played after the action.
// Each form works on one button or an array and returns what it was given;
// missing buttons are left alone.
class ExtensionButton {
 public:
  using PathsProvider = std::function<std::vector<std::string>()>;
  using PathProvider = std::function<std::string()>;

  // The action, then every non-empty path of `soundPaths`.
  static engine::Button* AddOnClick(engine::Button* button, std::function<void()> action,
                                    std::vector<std::string> soundPaths = {});
  static std::vector<engine::Button*>& AddOnClick(std::vector<engine::Button*>& buttons, std::function<void()> action,
                                                  std::vector<std::string> soundPaths = {});
  // The provider is asked for its paths at click time.
  static engine::Button* AddOnClickSoundsEvent(engine::Button* button, std::function<void()> action,
                                               PathsProvider provider);
  static std::vector<engine::Button*>& AddOnClickSoundsEvent(std::vector<engine::Button*>& buttons,
                                                             std::function<void()> action, PathsProvider provider);
  static engine::Button* AddOnClickSoundEvent(engine::Button* button, std::function<void()> action,
                                              PathProvider provider);
  static std::vector<engine::Button*>& AddOnClickSoundEvent(std::vector<engine::Button*>& buttons,
                                                            std::function<void()> action, PathProvider provider);
  // Removes every click handler added at run time.
  static engine::Button* RemoveAllOnClick(engine::Button* button);
  static std::vector<engine::Button*>& RemoveAllOnClick(std::vector<engine::Button*>& buttons);
};

}  // namespace Core::UI
