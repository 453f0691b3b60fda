/*
 * Queries the stamp step table by exact step, by unlock level or by the next higher step; each
 * call builds new rows, and single lookups return null on a miss.
 */
#include "data/rows/GameStampData.h"

#include "data/store/GameDB.h"

GameStampData::Ptr GameStampData::Find(std::int32_t stampType, std::int32_t stampSkill, std::int32_t stampStep) {
  auto row = std::make_shared<GameStampData>();
  // The store takes the step before the skill, the reverse of this method's parameters. All are
  // plain integers, so a swapped pair would still compile.
  return GameDB::Find(stampType, stampStep, stampSkill, row) ? row : nullptr;
}

GameStampData::Ptr GameStampData::FindNextLv(std::int32_t stampType, std::int32_t stampSkill,
                                             std::int32_t nextStepCondiLv) {
  auto row = std::make_shared<GameStampData>();
  return GameDB::FindNextLv(stampType, stampSkill, nextStepCondiLv, row) ? row : nullptr;
}

GameStampData::Ptr GameStampData::Find_StepGt(std::int32_t stampType, std::int32_t stampStep,
                                              std::int32_t stampSkill) {
  auto row = std::make_shared<GameStampData>();
  // With steps 1, 2 and 4 stored, stampStep 2 finds step 4.
  return GameDB::Find_StepGt(stampType, stampStep, stampSkill, row) ? row : nullptr;
}

GameStampData::List GameStampData::FindAll(std::int32_t stampType, std::int32_t stampStep) {
  List rows;
  GameDB::FindAll(stampType, stampStep, rows);
  return rows;
}

GameStampData::List GameStampData::FindAll() {
  List rows;
  GameDB::FindAll(rows);
  return rows;
}
