/*
 * Preloads the attendance reward tiers and derives KeyList from them, so ReadAll has to run before
 * either is read. KeyList is emptied first so that a repeated call does not append to the old
 * keys.
 */
#include "data/rows/GameGuildAttendanceData.h"

#include "data/store/GameDB.h"

RowCache<GameGuildAttendanceData> GameGuildAttendanceData::Cached;
std::vector<std::int32_t> GameGuildAttendanceData::KeyList;

void GameGuildAttendanceData::ReadAll() {
  KeyList.clear();
  Cached.Fill([](std::vector<std::shared_ptr<GameGuildAttendanceData>>& rows) { GameDB::FindAll(rows); });
  for (const auto& row : Cached.Rows()) KeyList.push_back(row->attendanceRewardKey);
}
