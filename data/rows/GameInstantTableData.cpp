/*
 * Finds dungeons in the store by id, map name, type or group. A single dungeon comes through the
 * shared row or goes into a row the caller passes, and the list lookups all run through ListOf.
 * Nothing is cached, so each list call queries again.
 */
#include "data/rows/GameInstantTableData.h"

#include "data/rows/RowLookup.h"
#include "data/store/GameDB.h"

GameInstantTableData::Ptr GameInstantTableData::SingleData = std::make_shared<GameInstantTableData>();

namespace {

// Makes room for kListCapacity rows before running the query, which saves regrowing the vector; it
// is no limit on how many rows can come back.
template <class Query>
GameInstantTableData::List ListOf(Query&& query) {
  GameInstantTableData::List rows;
  rows.reserve(GameInstantTableData::kListCapacity);
  query(rows);
  return rows;
}

}  // namespace

// Uses the same SingleData as the map name overload, so a lookup by id can replace the row that
// one returned, and the other way round.
GameInstantTableData::Ptr GameInstantTableData::FindSingle(std::int32_t DungeonID) {
  return RowLookup::Shared(SingleData, [DungeonID](Ptr& row) { return GameDB::Find(DungeonID, row); });
}

GameInstantTableData::Ptr GameInstantTableData::FindSingle(const NullableString& MapName) {
  return RowLookup::Shared(SingleData, [&](Ptr& row) { return GameDB::Find_MapName(MapName, row); });
}

// Use this form when the row has to outlast later lookups, as it does not go through SingleData.
bool GameInstantTableData::Find(std::int32_t DungeonID, Ptr& data) {
  return RowLookup::Into(data, [DungeonID](Ptr& row) { return GameDB::Find(DungeonID, row); });
}

GameInstantTableData::List GameInstantTableData::FindAllByDungeonType(std::int32_t dungeonType) {
  return ListOf([dungeonType](List& rows) { GameDB::FindAllByDungeonType(dungeonType, rows); });
}

GameInstantTableData::List GameInstantTableData::FindAllByDungeonGroup(std::int32_t dungeonGroup) {
  return ListOf([dungeonGroup](List& rows) { GameDB::FindAllByDungeonGroup(dungeonGroup, rows); });
}

GameInstantTableData::List GameInstantTableData::FindAll(std::int32_t dungeonType, std::int32_t dungeonGroup) {
  return ListOf([=](List& rows) { GameDB::FindAll(dungeonType, dungeonGroup, rows); });
}
