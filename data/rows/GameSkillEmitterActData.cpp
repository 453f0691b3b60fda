/*
 * Finds projectile rows in GameDB by key or by act group and element name, and gathers the full
 * set of a skill in TryGather. That method picks between the skill's two key arrays and succeeds
 * only when every listed entry has a row.
 */
#include "data/rows/GameSkillEmitterActData.h"

#include "data/store/GameDB.h"
#include "data/tables/GameSkillData.h"

SharedRow<GameSkillEmitterActData> GameSkillEmitterActData::SingleData;

GameSkillEmitterActData::Ptr GameSkillEmitterActData::Find(std::int32_t key) {
  auto row = std::make_shared<GameSkillEmitterActData>();
  return GameDB::Find(key, row) ? row : nullptr;
}

GameSkillEmitterActData::Ptr GameSkillEmitterActData::Find_Single(std::int32_t key) {
  return SingleData.Lookup([key](Ptr& row) { return GameDB::Find(key, row); });
}

GameSkillEmitterActData::Ptr GameSkillEmitterActData::Find(std::int32_t ActGroupKey,
                                                          const NullableString& Attribute) {
  auto row = std::make_shared<GameSkillEmitterActData>();
  return GameDB::Find(ActGroupKey, Attribute, row) ? row : nullptr;
}

GameSkillEmitterActData::Ptr GameSkillEmitterActData::Find_Single(std::int32_t ActGroupKey,
                                                                 const NullableString& Attribute) {
  return SingleData.Lookup([&](Ptr& row) { return GameDB::Find(ActGroupKey, Attribute, row); });
}

const char* GameSkillEmitterActData::GetAttributeName(std::int32_t element) {
  switch (element) {
    case 1: return "fire";
    case 2: return "water";
    case 3: return "wind";
    case 4: return "light";
    case 5: return "dark";
    default: return "none";
  }
}

bool GameSkillEmitterActData::TryGather(const GameSkillData& skill, std::int32_t element, std::vector<Ptr>& out) {
  out.clear();
  // Groups win: when this array has entries, skilEmitterKeyArray is not read at all.
  if (skill.IsEmitterKeyGArray()) {
    const NullableString attribute(GetAttributeName(element));
    for (const std::int32_t group : *skill.skilEmitterKeyGArray) {
      // Find, not Find_Single: the rows stay together in the list, and the shared row would be
      // overwritten by the next pass.
      Ptr row = Find(group, attribute);
      if (!row) {
        // Drops the rows gathered so far, so a caller never sees a partial set. With groups 7, 8,
        // 9 and no row for 8, the row of 7 goes and 9 is not asked.
        out.clear();
        return false;
      }
      out.push_back(std::move(row));
    }
    return true;
  }
  // A skill without emitters is a success with an empty list, so false means a missing row.
  if (!skill.IsEmitterKeyArray()) return true;
  for (const std::int32_t key : *skill.skilEmitterKeyArray) {
    Ptr row = Find(key);
    if (!row) {
      out.clear();
      return false;
    }
    out.push_back(std::move(row));
  }
  return true;
}
