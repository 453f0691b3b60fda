/*
 * Reads stamp kinds by type, as a fresh or shared row, or all at once; the store is queried on
 * every call.
 */
#include "data/rows/GameStampTypeData.h"

#include "data/store/GameDB.h"

SharedRow<GameStampTypeData> GameStampTypeData::SingleData;

GameStampTypeData::Ptr GameStampTypeData::Find(std::int32_t stampType) {
  // A new row per call, so later lookups leave it unchanged.
  auto row = std::make_shared<GameStampTypeData>();
  return GameDB::Find(stampType, row) ? row : nullptr;
}

GameStampTypeData::Ptr GameStampTypeData::Find_Single(std::int32_t stampType) {
  return SingleData.Lookup([stampType](Ptr& row) { return GameDB::Find(stampType, row); });
}

GameStampTypeData::List GameStampTypeData::FindAll() {
  List rows;
  GameDB::FindAll(rows);
  return rows;
}
