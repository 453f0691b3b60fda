/*
 * Writes the flags of one update as a single line of text, in a fixed order.
 */
#include "features/privateland/scene/view/ObjectViewState.h"

#include <utility>

namespace PrivateLand {

std::string ObjectViewState::ToText(const std::string& typeName) const {
  // The names are written by hand, so a new flag shows up in the text only once it is added here.
  const std::pair<const char*, bool> fields[] = {
      {"Create", Create},   {"SelectStart", SelectStart},   {"Select", Select},       {"SelectEnd", SelectEnd},
      {"EditingStart", EditingStart}, {"Editing", Editing}, {"EditingEnd", EditingEnd}, {"Move", Move},
      {"Rotate", Rotate},   {"ChangeParent", ChangeParent}};
  std::string text = typeName + " => ";
  for (std::size_t i = 0; i < std::size(fields); ++i) {
    text += std::string(fields[i].first) + " : " + (fields[i].second ? "True" : "False");
    if (i + 1 < std::size(fields)) text += ", ";
  }
  return text;
}

}  // namespace PrivateLand
