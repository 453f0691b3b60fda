/*
 * Offers two kinds of access to PvP grades: single rows straight from GameDB, shared or new, and
 * whole lists per mode that are read once into _ratings. GetRatingByRankNumber searches such a
 * list, so repeated calls for a mode don't query again.
 */
#include "data/rows/GamePvpData.h"

#include "data/rows/RowLookup.h"
#include "data/store/GameDB.h"

std::map<std::string, GamePvpData::Ratings> GamePvpData::_ratings;
GamePvpData::Ptr GamePvpData::SingleData = std::make_shared<GamePvpData>();

GamePvpData::Ptr GamePvpData::Find_Single(std::int32_t rank) {
  return RowLookup::Shared(SingleData, [rank](Ptr& row) { return GameDB::Find(rank, row); });
}

GamePvpData::Ptr GamePvpData::Find_Single(const NullableString& pvpType, std::int32_t rank) {
  return RowLookup::Shared(SingleData, [&](Ptr& row) { return GameDB::Find(pvpType, rank, row); });
}

GamePvpData::Ptr GamePvpData::Find(std::int32_t rank) {
  return RowLookup::NewRow<GamePvpData>([rank](Ptr& row) { return GameDB::Find(rank, row); });
}

GamePvpData::Ptr GamePvpData::Find(const NullableString& pvpType, std::int32_t rank) {
  return RowLookup::NewRow<GamePvpData>([&](Ptr& row) { return GameDB::Find(pvpType, rank, row); });
}

const GamePvpData::Ratings& GamePvpData::GetRatingsByType(const NullableString& pvp_type) {
  // Static because the function returns a reference, which must outlive the call.
  static const Ratings kNone;
  if (pvp_type.IsNull()) return kNone;
  const auto it = _ratings.find(pvp_type.str());
  if (it != _ratings.end()) return it->second;
  std::vector<Ptr> rows;
  GameDB::FindAll(pvp_type, rows);
  Ratings ratings(rows.begin(), rows.end());
  // A mode without rows is kept as an empty list and not asked for again. Adding further modes
  // leaves earlier references valid, as a std::map doesn't move its elements.
  return _ratings.emplace(pvp_type.str(), std::move(ratings)).first->second;
}

GamePvpData::ConstPtr GamePvpData::GetRatingByRankNumber(const NullableString& pvp_type, std::int32_t rank_number) {
  for (const ConstPtr& row : GetRatingsByType(pvp_type)) {
    // Compares the rank itself, so gaps in the grades do no harm.
    if (row && row->rank == rank_number) return row;
  }
  return nullptr;
}
