#pragma once

#include <cstdint>
#include <string>

// One extra item of a chat line, copied one to one from the protocol's
// text items.
struct ChattingTextItem {
  std::int32_t id = 0;
  std::int32_t string_id = 0;
  std::string value;
  std::int32_t badge_id = 0;
  std::string badge_value;

  bool operator==(const ChattingTextItem&) const = default;
};
