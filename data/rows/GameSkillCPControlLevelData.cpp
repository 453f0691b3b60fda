/*
 * Finds CP level rows in GameDB by key text or by skill, level and number. Each Find fills a new
 * row that belongs to the caller, while each Find_Single goes through the one SingleData row, so a
 * later shared lookup of either form can overwrite what an earlier one returned. The FindAll forms
 * gather rows for a CP entry or a whole skill.
 */
#include "data/rows/GameSkillCPControlLevelData.h"

#include "data/store/GameDB.h"

SharedRow<GameSkillCPControlLevelData> GameSkillCPControlLevelData::SingleData;

GameSkillCPControlLevelData::Ptr GameSkillCPControlLevelData::Find(const NullableString& key) {
  auto row = std::make_shared<GameSkillCPControlLevelData>();
  return GameDB::Find(key, row) ? row : nullptr;
}

GameSkillCPControlLevelData::Ptr GameSkillCPControlLevelData::Find_Single(const NullableString& key) {
  return SingleData.Lookup([&](Ptr& row) { return GameDB::Find(key, row); });
}

GameSkillCPControlLevelData::Ptr GameSkillCPControlLevelData::Find(std::int32_t skillBaseKey,
                                                                  std::int32_t skillCPLevel,
                                                                  std::int32_t skillCPNum) {
  auto row = std::make_shared<GameSkillCPControlLevelData>();
  return GameDB::Find(skillBaseKey, skillCPLevel, skillCPNum, row) ? row : nullptr;
}

GameSkillCPControlLevelData::Ptr GameSkillCPControlLevelData::Find_Single(std::int32_t skillBaseKey,
                                                                         std::int32_t skillCPLevel,
                                                                         std::int32_t skillCPNum) {
  return SingleData.Lookup([&](Ptr& row) { return GameDB::Find(skillBaseKey, skillCPLevel, skillCPNum, row); });
}

GameSkillCPControlLevelData::List GameSkillCPControlLevelData::FindAll(std::int32_t skillBaseKey,
                                                                      std::int32_t skillCPNum) {
  // The query's result is not looked at; when it adds nothing, the caller gets an empty list, not
  // null.
  List rows;
  GameDB::FindAll(skillBaseKey, skillCPNum, rows);
  return rows;
}

GameSkillCPControlLevelData::List GameSkillCPControlLevelData::FindAll(std::int32_t skillBaseKey) {
  List rows;
  GameDB::FindAll(skillBaseKey, rows);
  return rows;
}

// Takes the CP number before the level, the reverse of Find: MakeKey(1200, 2, 5) gives "1200_2_5",
// the row that Find(1200, 5, 2) asks for. All are int32, so the compiler won't notice a swap.
std::string GameSkillCPControlLevelData::MakeKey(std::int32_t skillBaseKey, std::int32_t skillCPNum,
                                                 std::int32_t skillCPLevel) {
  return std::to_string(skillBaseKey) + "_" + std::to_string(skillCPNum) + "_" + std::to_string(skillCPLevel);
}
