/*
 * Loads the affector modules into ReadAllTable and answers Find from that map alone, so Find
 * returns null until ReadAll has run and again after Clear.
 */
#include "data/rows/GameAffectorModulesData.h"

#include <vector>

#include "data/store/GameDB.h"
#include "engine/core/Log.h"

std::unordered_map<std::int32_t, GameAffectorModulesData::Ptr> GameAffectorModulesData::ReadAllTable;

void GameAffectorModulesData::ReadAll() {
  std::vector<Ptr> rows;
  GameDB::FindAll(rows);
  std::unordered_map<std::int32_t, Ptr> table;
  for (Ptr& row : rows) {
    if (!row) continue;
    // Read before the move, since emplace may empty row even when it refuses the duplicate.
    const std::int32_t key = row->key;
    if (!table.emplace(key, std::move(row)).second) {
      engine::Log::Warning("GameAffectorModulesData", "key {} is in the table twice; the first row is kept", key);
    }
  }
  ReadAllTable = std::move(table);
}

GameAffectorModulesData::Ptr GameAffectorModulesData::Find(std::int32_t key) {
  const auto it = ReadAllTable.find(key);
  return it == ReadAllTable.end() ? nullptr : it->second;
}
