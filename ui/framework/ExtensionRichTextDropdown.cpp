/*
 * Packs a handler and its sound paths into one closure added to a dropdown's onValueChanged; a
 * null dropdown is returned with nothing added.
 */
#include "ui/framework/ExtensionRichTextDropdown.h"

#include "services/PlatformFace.h"

engine::RichTextDropdown* ExtensionRichTextDropdown::AddOnChange(engine::RichTextDropdown* dropdown,
                                                                 std::function<void(int)> handler,
                                                                 std::vector<std::string> soundPaths) {
  if (!dropdown) return dropdown;
  dropdown->onValueChanged.Add([handler = std::move(handler), soundPaths = std::move(soundPaths)](int value) {
    if (handler) handler(value);
    for (const std::string& path : soundPaths) PlatformFace::PlayIfPresent(path);
  });
  return dropdown;
}

std::vector<engine::RichTextDropdown*>& ExtensionRichTextDropdown::AddOnChange(
    std::vector<engine::RichTextDropdown*>& dropdowns, std::function<void(int)> handler,
    std::vector<std::string> soundPaths) {
  // Handler and paths are passed as copies, not moved, because a move for the first dropdown would
  // leave nothing for the next ones.
  for (auto* d : dropdowns) AddOnChange(d, handler, soundPaths);
  return dropdowns;
}
