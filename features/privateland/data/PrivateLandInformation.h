#pragma once

#include <cstdint>

namespace Data::PrivateLand {

// The `info_tab_type` of a housing information request.
enum class PrivateLandInformation : std::int32_t {
  Information = 1,
  Machine = 2,
  Ability = 3,
  Land = 4,
  Height = 5,
};

}  // namespace Data::PrivateLand
