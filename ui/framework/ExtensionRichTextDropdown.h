#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/RichTextDropdown.h"

// Adds one value-change listener to a rich-text dropdown: the handler, then
// every listed sound.
class ExtensionRichTextDropdown {
 public:
  static engine::RichTextDropdown* AddOnChange(engine::RichTextDropdown* dropdown, std::function<void(int)> handler,
                                               std::vector<std::string> soundPaths = {});
  static std::vector<engine::RichTextDropdown*>& AddOnChange(std::vector<engine::RichTextDropdown*>& dropdowns,
                                                             std::function<void(int)> handler,
                                                             std::vector<std::string> soundPaths = {});
};
