/*
 * Builds cost entries from two places: the amounts come from the record, the icon and sort order
 * from the cost type's table row. ListFrom converts each record, then orders the result.
 */
#include "features/privateland/data/DataPlacementCost.h"

#include <algorithm>

#include "data/rows/GamePlacementCostTypeData.h"

namespace Data::PrivateLand {

DataPlacementCost DataPlacementCost::From(const KVNF::PrivateStage_Default_Info_Cost& cost) {
  DataPlacementCost out;
  out.Type = cost.point_type();
  out.Value = cost.current();
  out.Max = cost.max();
  if (const auto row = GamePlacementCostTypeData::GetByType(NullableString(cost.point_type()))) {
    out.IconPath = row->icon.str() + ".png";
    out.Sort = row->sort;
  }
  return out;
}

std::vector<DataPlacementCost> DataPlacementCost::ListFrom(
    const std::vector<KVNF::PrivateStage_Default_Info_Cost>& costs) {
  std::vector<DataPlacementCost> out;
  out.reserve(static_cast<std::size_t>(costs.size()));
  for (const auto& cost : costs) out.push_back(From(cost));
  // Types without a row keep Sort 0 and so come before positive ones; equal values stay in record
  // order.
  std::stable_sort(out.begin(), out.end(),
                   [](const DataPlacementCost& a, const DataPlacementCost& b) { return a.Sort < b.Sort; });
  return out;
}

}  // namespace Data::PrivateLand
