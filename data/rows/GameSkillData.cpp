/*
 * Reads skill rows from GameDB as new rows, through the shared row or as lists, and passes pool
 * rows in and out through GET and RELEASE. A row also resolves its display name and keeps a parsed
 * copy of its buff key list.
 */
#include "data/rows/GameSkillData.h"

#include "data/rows/RowText.h"
#include "data/store/GameDB.h"
#include "data/strings/GameStringData.h"
#include "data/tables/GameDistanceMarkTypeData.h"

SharedRow<GameSkillData> GameSkillData::SingleData;
RowPool<GameSkillData> GameSkillData::POOLS;

GameSkillData::Ptr GameSkillData::Find(std::int32_t key) {
  auto row = std::make_shared<GameSkillData>();
  return GameDB::Find(key, row) ? row : nullptr;
}

GameSkillData::Ptr GameSkillData::Find_Single(std::int32_t key) {
  return SingleData.Lookup([key](Ptr& row) { return GameDB::Find(key, row); });
}

GameSkillData::List GameSkillData::FindAll() {
  List rows;
  GameDB::FindAll(rows);
  return rows;
}

GameSkillData::List GameSkillData::FindAll(std::int32_t skillView, std::int32_t skillSectionKey,
                                           const NullableString& skillDivision) {
  List rows;
  GameDB::FindAll(skillView, skillSectionKey, skillDivision, rows);
  return rows;
}

GameSkillData::List GameSkillData::FindAll(std::int32_t skillView, const NullableString& skillUseType) {
  List rows;
  GameDB::FindAll(skillView, skillUseType, rows);
  return rows;
}

GameSkillData::Ptr GameSkillData::GET() { return POOLS.Get(); }

// The caller must drop its own use of the row here, since a later GET may hand the same object out
// again.
void GameSkillData::RELEASE(Ptr row) { POOLS.Release(std::move(row)); }

std::string GameSkillData::GetSkillName() const { return GameStringData::Find2(skillNameString); }

const std::vector<std::int32_t>& GameSkillData::GetBuffBaseSelfKeyList() const {
  // Shared and pool rows are refilled with other skills, so the cached list counts only while its
  // source text still equals the field. Going from "10,20" to "30" forces a new parse; without the
  // comparison the old 10 and 20 would come back.
  if (buffBaseSelfKeyList_ && buffBaseSelfKeyListSource_ == buffBaseSelfKey) return *buffBaseSelfKeyList_;
  buffBaseSelfKeyListSource_ = buffBaseSelfKey;
  buffBaseSelfKeyList_ = RowText::ParseInt32List(buffBaseSelfKey.str());
  return *buffBaseSelfKeyList_;
}

bool GameSkillData::LoadFromDB(std::int64_t /*connection*/) {
  GameDistanceMarkTypeData::ReadAll();
  return true;
}

bool GameSkillData::LoadFromJson() { return true; }
