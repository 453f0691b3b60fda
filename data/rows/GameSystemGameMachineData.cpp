/*
 * Reads game machine settings by key through one shared row.
 */
#include "data/rows/GameSystemGameMachineData.h"

#include "data/rows/RowLookup.h"
#include "data/store/GameDB.h"

// Lives for the whole run and is refilled by each lookup.
GameSystemGameMachineData::Ptr GameSystemGameMachineData::SingleData = std::make_shared<GameSystemGameMachineData>();

GameSystemGameMachineData::Ptr GameSystemGameMachineData::Find_Single(std::int32_t key) {
  return RowLookup::Shared(SingleData, [key](Ptr& row) { return GameDB::Find(key, row); });
}
