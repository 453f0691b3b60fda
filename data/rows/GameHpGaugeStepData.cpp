/*
 * Finds the colours of a gauge step by index through the shared row, and asks the store for the
 * number of steps on each call.
 */
#include "data/rows/GameHpGaugeStepData.h"

#include "data/store/GameDB.h"

SharedRow<GameHpGaugeStepData> GameHpGaugeStepData::SingleData;

GameHpGaugeStepData::Ptr GameHpGaugeStepData::FindSingle(std::int32_t index) {
  return SingleData.Lookup([index](Ptr& row) { return GameDB::Find(index, row); });
}

std::int32_t GameHpGaugeStepData::Count() { return GameDB::GetCount_GameHpGaugeStepData(); }
