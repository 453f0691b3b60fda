/*
 * Turns phases into names and back by their position in one table, so the order of the names must
 * follow the numbers of the enum.
 */
#include "features/tutorials/directing/DirectingStateName.h"

#include <array>

namespace {

constexpr std::array<const char*, 4> kNames = {"none", "start", "loop", "end"};

}  // namespace

std::string DirectingStateName::Of(DirectingState state) {
  // A value outside the enum, even a negative one, gives an index past the table and reads as
  // "none".
  const auto index = static_cast<std::size_t>(state);
  return index < kNames.size() ? kNames[index] : kNames[0];
}

DirectingState DirectingStateName::Parse(const std::string& name) {
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (name == kNames[i]) return static_cast<DirectingState>(i);
  }
  return DirectingState::none;
}
