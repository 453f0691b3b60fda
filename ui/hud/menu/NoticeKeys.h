#pragma once

#include <optional>
#include <string_view>

#include "ui/hud/menu/NoticeKey.h"

namespace Data::Notice {

// The names of the notice kinds, spelled exactly (case matters).
class NoticeKeys {
 public:
  static std::string_view Name(NoticeKey key);
  static std::optional<NoticeKey> Parse(std::string_view name);
};

}  // namespace Data::Notice
