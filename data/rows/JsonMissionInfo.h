#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "data/store/NullableString.h"

// One mission of a quest in the text form of the quest table: the members of
// GameMissionInfo without the quest id.
struct JsonMissionInfo {
  std::int32_t type = 0;
  NullableString mission_string;
  std::int32_t count = 0;
  std::optional<std::vector<std::int32_t>> value01;
  std::optional<std::vector<std::int32_t>> value02;
  std::optional<std::vector<NullableString>> strValue01;
};
