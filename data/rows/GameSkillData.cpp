#include "data/rows/GameSkillData.h"

#include <string_view>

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

void GameSkillData::RELEASE(Ptr row) { POOLS.Release(std::move(row)); }

std::string GameSkillData::GetSkillName() const { return GameStringData::Find2(skillNameString); }

const std::vector<std::int32_t>& GameSkillData::GetBuffBaseSelfKeyList() const {
  if (buffBaseSelfKeyList_ && buffBaseSelfKeyListSource_ == buffBaseSelfKey) return *buffBaseSelfKeyList_;
  buffBaseSelfKeyList_.emplace();
  buffBaseSelfKeyListSource_ = buffBaseSelfKey;
  std::string_view rest = buffBaseSelfKey.str();
  if (buffBaseSelfKey.IsNullOrEmpty()) return *buffBaseSelfKeyList_;
  while (true) {
    const std::size_t comma = rest.find(',');
    if (const auto value = RowText::ParseInt32(rest.substr(0, comma))) buffBaseSelfKeyList_->push_back(*value);
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  return *buffBaseSelfKeyList_;
}

bool GameSkillData::LoadFromDB(std::int64_t /*connection*/) {
  GameDistanceMarkTypeData::ReadAll();
  return true;
}

bool GameSkillData::LoadFromJson() { return true; }
