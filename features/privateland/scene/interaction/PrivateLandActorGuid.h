#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Data::PC {

// The guid of a land's working-object actor: "ho@" and the placed object's
// id in decimal.
class PrivateLandActorGuid {
 public:
  static constexpr std::string_view kPrefix = "ho@";

  // The object id of such a guid; none for another guid, a remainder that
  // is not all digits, or one beyond the id range.
  static std::optional<std::int32_t> ObjectId(std::string_view guid);
};

}  // namespace Data::PC
