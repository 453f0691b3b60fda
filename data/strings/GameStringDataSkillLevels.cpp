// The level-dependent numbers of skill tooltips: a slot's number, taken from
// a buff or skill row, is replaced by the value that the CP control level,
// SP control level, SP level orb or servant skill level tables give for the
// same reference (table key and member name).

#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "data/strings/GameStringData.h"
#include "util/CompositeFormat.h"
#include "util/MirelUtil.h"
#include "services/SkillRowsFace.h"

namespace {

std::string Member(const RowBase& row, const std::string& name) {
  std::string text;
  row.TryGetMemberText(name, text);
  return text;
}

double Number(const RowBase& row, const std::string& name) {
  double v = 0;
  row.TryGetMemberNumber(name, v);
  return v;
}

// Member names carry a two-digit group number: spValue and 3 give spValue03.
std::string Numbered(const char* word, int n) { return fmt::format("{}{:02}", word, n); }

// The first group n of `count` whose table-key member equals `tableKey` and
// whose name member equals `name` gives its value member.
bool MatchGroup(const RowBase& row, int count, const char* keyWord, const char* nameWord, const char* valueWord,
                std::int32_t tableKey, const std::string& name, float& number) {
  // `number` is written only on a match, so callers can pass the current value in and keep it
  // otherwise.
  for (int n = 1; n <= count; ++n) {
    if (static_cast<std::int32_t>(Number(row, Numbered(keyWord, n))) == tableKey &&
        Member(row, Numbered(nameWord, n)) == name) {
      number = static_cast<float>(Number(row, Numbered(valueWord, n)));
      return true;
    }
  }
  return false;
}

}  // namespace

// Applies the level tables so that the later ones win: CP rows first, then the SP row, or the orb
// row when there is no SP row. `number` comes in as the base value and is returned unchanged when
// nothing matches.
float GameStringData::ProcessSkillValue2(std::int32_t skillKey, std::int32_t level, const Consolidation* consolidation,
                                         const std::string& tableType, std::int32_t tableKey, const std::string& name,
                                         float number) {
  std::vector<std::int32_t> cpNumbers;
  for (const auto& row : SkillRowsFace::Get().FindAllCPControlLevel(skillKey)) {
    if (!row) continue;
    // A CP number is kept once, in the order its rows arrive, so it is looked up a single time
    // below.
    const auto cp = static_cast<std::int32_t>(Number(*row, "skillCPNum"));
    if (std::find(cpNumbers.begin(), cpNumbers.end(), cp) == cpNumbers.end()) cpNumbers.push_back(cp);
  }
  for (const std::int32_t cp : cpNumbers) {
    // A CP number absent from the list is still looked up, at level 0; of duplicate numbers in the
    // list the first counts.
    std::int32_t cpLevel = 0;
    if (consolidation) {
      for (const auto& [num, lv] : *consolidation) {
        if (num == cp) {
          cpLevel = lv;
          break;
        }
      }
    }
    // A match overwrites what an earlier CP number gave, so the last matching one stands.
    TryGetCPLevelUpValue(skillKey, cp, cpLevel, tableType, tableKey, name, number);
  }
  if (level < 1) return number;

  if (const auto sp = SkillRowsFace::Get().FindSPControlLevel(skillKey, level, tableKey, tableKey, name, name)) {
    if (Member(*sp, "spColumnName01") == name) {
      number = static_cast<float>(Number(*sp, "spValue01"));
    } else if (Member(*sp, "spColumnName02") == name) {
      number = static_cast<float>(Number(*sp, "spValue02"));
    }
    // The row is released after its value has been copied. Once a row is found the orb table is
    // not consulted, even if neither column name matches.
    SkillRowsFace::Get().ReleaseSPControlLevel(sp);
    return number;
  }
  std::string& sb = MirelUtil::_SB2();
  // Skill 1201 at level 3 gives the key 1201_3.
  sb = CompositeFormat::Format("{0}_{1}", {skillKey, level});
  const std::string orbKey = sb;
  if (const auto orb = SkillRowsFace::Get().FindSPControlLvOrb_Single(orbKey)) {
    MatchGroup(*orb, 3, "buffBaseKey", "spColumnName", "spValue", tableKey, name, number);
  }
  return number;
}

// Skill 1201, CP 2 and level 3 look up 1201_2_3. The parts are appended without clearing, so _SB
// has to hand over an empty string. True means that `number` was replaced; on false it is as it
// came in.
bool GameStringData::TryGetCPLevelUpValue(std::int32_t skillKey, std::int32_t cpNum, std::int32_t cpLevel,
                                          const std::string& tableType, std::int32_t tableKey,
                                          const std::string& name, float& number) {
  std::string& sb = MirelUtil::_SB();
  sb += std::to_string(skillKey);
  sb += '_';
  sb += std::to_string(cpNum);
  sb += '_';
  sb += std::to_string(cpLevel);
  const std::string key = sb;
  const auto row = SkillRowsFace::Get().FindCPControlLevel_Single(key);
  if (!row) return false;
  // Type 1 rows refer to a skill level instead of holding values of their own.
  if (static_cast<std::int32_t>(Number(*row, "skLvCheckType")) == 1) {
    return ProcessCPLevelValueReferenceSkillType(number, tableKey, name, *row);
  }
  return ProcessCPLevelValueNormalType(number, skillKey, tableType, tableKey, name, *row);
}

bool GameStringData::ProcessCPLevelValueNormalType(float& number, std::int32_t skillKey, const std::string& tableType,
                                                   std::int32_t tableKey, const std::string& name,
                                                   const RowBase& cpRow) {
  for (int n = 1; n <= 3; ++n) {
    if (Member(cpRow, Numbered("cpColumnName", n)) != name) continue;
    // A slot that refers to the skill itself matches whatever its table type; otherwise the type
    // picks which key member to compare. `tableType` must be lower case, which the tooltip slots
    // see to. If the name fits but no key does, the next group is tried.
    const bool own = tableKey == skillKey;
    const bool skill = tableType == "skillbase" &&
                       static_cast<std::int32_t>(Number(cpRow, Numbered("cpSubSkillBaseKey", n))) == tableKey;
    const bool buff = tableType == "buffbase" &&
                      static_cast<std::int32_t>(Number(cpRow, Numbered("cpbuffBaseKey", n))) == tableKey;
    if (own || skill || buff) {
      number = static_cast<float>(Number(cpRow, Numbered("cpValue", n)));
      return true;
    }
  }
  return false;
}

bool GameStringData::ProcessCPLevelValueReferenceSkillType(float& number, std::int32_t tableKey,
                                                           const std::string& name, const RowBase& cpRow) {
  // In these rows the first two value members are a skill key and a level, not numbers to show:
  // 1201 and 4 point to the SP row of skill 1201 at level 4.
  const auto referredSkill = static_cast<std::int32_t>(Number(cpRow, "cpValue01"));
  const auto referredLevel = static_cast<std::int32_t>(Number(cpRow, "cpValue02"));
  const auto sp = SkillRowsFace::Get().FindSPControlLevel(referredSkill, referredLevel);
  if (!sp) return false;
  const bool found = MatchGroup(*sp, 2, "buffBaseKey", "spColumnName", "spValue", tableKey, name, number);
  SkillRowsFace::Get().ReleaseSPControlLevel(sp);
  return found;
}

float GameStringData::ProcessMonsterSkillValue(std::int32_t skillKey, std::int32_t level, std::int32_t tableKey,
                                               const std::string& name, float number) {
  // Monster skills use one table with five groups and no CP step; below level 1 the base number
  // stands.
  if (level < 1) return number;
  if (const auto row = SkillRowsFace::Get().FindPMSControllLv_Single(skillKey, level)) {
    MatchGroup(*row, 5, "buffBaseKey", "spColumnName", "spValue", tableKey, name, number);
  }
  return number;
}
