#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The choices of the party creation and quick-join popups: the contents
// (its position in the contents list), the floor or dungeon, the goal or
// difficulty, the lowest level that may join and the introduction message.
struct PartyCreateData {
  std::int32_t MainContentsIndex = 0;
  std::int32_t SubContentsIndex = 0;
  std::int32_t TargetIndex = 0;
  std::int32_t LimitLevel = 0;
  std::optional<std::string> Msg;

  std::string ToString() const;
  // The first choices of a contents: the first floor (or dungeon), the
  // first goal, no level limit and the default message.
  void SetDefault(std::int32_t contentsIndex);

  bool operator==(const PartyCreateData&) const = default;
};
