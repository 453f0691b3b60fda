#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/connector/records/shared_content.pb.h"

namespace Data::PrivateLand {

// One placement cost limit of the land: the cost in use and its maximum,
// with the icon and display order of its cost type (empty and 0 when the
// cost type has no row).
struct DataPlacementCost {
  std::string Type;
  std::int32_t Value = 0;
  std::int32_t Max = 0;
  std::string IconPath;
  std::int32_t Sort = 0;

  static DataPlacementCost From(const KVNF::PrivateStage_Default_Info_Cost& cost);
  // One entry per record, ordered by Sort ascending (stable).
  static std::vector<DataPlacementCost> ListFrom(const std::vector<KVNF::PrivateStage_Default_Info_Cost>& costs);
};

}  // namespace Data::PrivateLand
