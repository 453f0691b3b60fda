#pragma once

#include <cstdint>

namespace Data::PrivateLand {

// The `action` of a housing information change request.
enum class PrivateLandManaging : std::int32_t {
  None = 0,
  Public = 1,       // housing_open_option: 2 open to visitors, 1 closed
  ChangeSkin = 2,   // target_skin_item_id
  ChangeHeigh = 3,  // target_high_key
};

}  // namespace Data::PrivateLand
