#pragma once

#include <map>
#include <memory>
#include <string>

#include "data/store/NullableString.h"
#include "data/tables/GamePlacementCostTypeDataFields.h"

// The placement cost types of the private land, read once per type and kept
// for the run.
class GamePlacementCostTypeData : public GamePlacementCostTypeDataFields {
 public:
  using ConstPtr = std::shared_ptr<const GamePlacementCostTypeData>;

  static std::map<std::string, ConstPtr> _costData;

  // The row of the cost type; null (asked again next time) when the table has
  // none, and for a none type.
  static ConstPtr GetByType(const NullableString& type);
};
