/*
 * Links toggle group events to an action followed by sounds. AddOnChange listens to OnToggleChange
 * and passes on the index with the new state, while AddOnChangeToTrue listens to
 * OnToggleChangeToTrue and passes on the index alone. Each listener owns its action and paths, and
 * the group comes back for chaining, null included.
 */
#include "ui/framework/ExtensionsElementToggleGroup.h"

#include "services/PlatformFace.h"

namespace Core::UI {

View::Element::ElementToggleGroup* ExtensionsElementToggleGroup::AddOnChange(View::Element::ElementToggleGroup* group,
                                                                             std::function<void(int, bool)> action,
                                                                             std::vector<std::string> soundPaths) {
  if (!group) return group;
  group->OnToggleChange.Add([action = std::move(action), soundPaths = std::move(soundPaths)](int index, bool on) {
    if (action) action(index, on);
    for (const std::string& path : soundPaths) PlatformFace::PlayIfPresent(path);
  });
  return group;
}

std::vector<View::Element::ElementToggleGroup*>& ExtensionsElementToggleGroup::AddOnChange(
    std::vector<View::Element::ElementToggleGroup*>& groups, std::function<void(int, bool)> action,
    std::vector<std::string> soundPaths) {
  // Every group receives its own copy, so an action that keeps state inside itself does not share
  // it between groups.
  for (auto* g : groups) AddOnChange(g, action, soundPaths);
  return groups;
}

View::Element::ElementToggleGroup* ExtensionsElementToggleGroup::AddOnChangeToTrue(
    View::Element::ElementToggleGroup* group, std::function<void(int)> action, std::vector<std::string> soundPaths) {
  if (!group) return group;
  group->OnToggleChangeToTrue.Add([action = std::move(action), soundPaths = std::move(soundPaths)](int index) {
    if (action) action(index);
    for (const std::string& path : soundPaths) PlatformFace::PlayIfPresent(path);
  });
  return group;
}

}  // namespace Core::UI
