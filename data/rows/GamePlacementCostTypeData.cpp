/*
 * Serves cost types from a map that fills as types are asked for, going to GameDB only for a type
 * not yet in it.
 */
#include "data/rows/GamePlacementCostTypeData.h"

#include "data/rows/RowLookup.h"
#include "data/store/GameDB.h"

std::map<std::string, GamePlacementCostTypeData::ConstPtr> GamePlacementCostTypeData::_costData;

GamePlacementCostTypeData::ConstPtr GamePlacementCostTypeData::GetByType(const NullableString& type) {
  if (type.IsNull()) return nullptr;
  const auto it = _costData.find(type.str());
  if (it != _costData.end()) return it->second;
  auto row = RowLookup::NewRow<GamePlacementCostTypeData>(
      [&](std::shared_ptr<GamePlacementCostTypeData>& r) { return GameDB::Find(type, r); });
  if (!row) return nullptr;
  // The map and the callers share this one row, so it is handed out as const.
  ConstPtr cached = std::move(row);
  _costData.emplace(type.str(), cached);
  return cached;
}
