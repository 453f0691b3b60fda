#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <google/protobuf/repeated_ptr_field.h>

#include "features/privateland/data/DataBasic.h"
#include "net/connector/records/shared_content.pb.h"

namespace Data::PrivateLand {

// What both own-state sources take from the server's private-stage state:
// the edit and favourite flags, the basic values, the cost limits and help
// counts. The basic values, costs and helps change only when a default
// info came with the record.
struct PrivateLandStateValues {
  bool IsPrivateLand = false;
  bool IsEditing = false;
  bool Bookmark = false;
  std::optional<std::int32_t> TempEditObjectCount;
  DataBasic Basic;
  bool IsBasicUpdate = false;
  std::vector<KVNF::PrivateStage_Default_Info_Cost> PlacementCost;
  std::vector<KVNF::PrivateStage_Default_Info_Help> Helpable;

  // The default-info step: basic values from `info` (when given), then the
  // edit flag (state not 0) and the favourite flag.
  void FillDefaultInfo(const KVNF::PrivateStage_Default_Info* info, std::int32_t state, bool favorite);
  // The per-publication values go; flags, count, basic values and helps stay.
  void ResetPublication();
};

}  // namespace Data::PrivateLand
