/*
 * Reads guides into one shared row, so a pointer kept from an earlier Find shows the newer guide
 * after the next success.
 */
#include "data/strings/GameStringGroupData.h"

#include "data/store/GameDB.h"

std::shared_ptr<GameStringGroupData> GameStringGroupData::SingleData = std::make_shared<GameStringGroupData>();

std::shared_ptr<GameStringGroupData> GameStringGroupData::Find(std::int32_t id) {
  if (!GameDB::Find(id, SingleData)) return nullptr;
  return SingleData;
}

std::int32_t GameStringGroupData::GetCount() { return GameDB::GetCount_StringGroup(); }
