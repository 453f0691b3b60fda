/*
 * Answers skill table lookups from collections held in memory, with rows built by Make from named
 * text members. The CP, SP and orb lookups by key log what was asked before searching, so misses
 * are logged too.
 */
#include "services/testing/RecordingSkillRows.h"

RecordingSkillRows::Row RecordingSkillRows::Make(Members m) { return std::make_shared<MemberRow>(m); }

RecordingSkillRows::Row RecordingSkillRows::FindBuff(std::int32_t key) { return Get(buffs, key); }

bool RecordingSkillRows::GetBuffTypeGroupValue(const RowBase&, std::string_view name, std::int32_t& out) {
  // The row is ignored: the same named values answer for whichever buff is passed.
  return Named(typeGroupValues, name, out);
}

bool RecordingSkillRows::GetBuffEndConditionValue(const RowBase&, std::string_view name, std::int32_t& out) {
  return Named(endConditionValues, name, out);
}

RecordingSkillRows::Row RecordingSkillRows::FindBuffAct(std::int32_t key) { return Get(acts, key); }

RecordingSkillRows::Row RecordingSkillRows::FindSkill_Single(std::int32_t key) { return Get(skills, key); }

std::vector<RecordingSkillRows::Row> RecordingSkillRows::FindAllCPControlLevel(std::int32_t skillBaseKey) {
  const auto it = cpLists.find(skillBaseKey);
  return it == cpLists.end() ? std::vector<Row>{} : it->second;
}

RecordingSkillRows::Row RecordingSkillRows::FindCPControlLevel_Single(const std::string& key) {
  askedCP.push_back(key);
  const auto it = cpRows.find(key);
  return it == cpRows.end() ? nullptr : it->second;
}

RecordingSkillRows::Row RecordingSkillRows::FindSPControlLevel(std::int32_t skill, std::int32_t level) {
  askedSP.push_back(std::to_string(skill) + "_" + std::to_string(level));
  return Get(spRows, {skill, level});
}

RecordingSkillRows::Row RecordingSkillRows::FindSPControlLevel(std::int32_t skill, std::int32_t level, std::int32_t b1,
                                                               std::int32_t b2, const NullableString& n1,
                                                               const NullableString& n2) {
  // The star tells this overload from the shorter one in the log: skill 12 at level 3 gives
  // "12_3*" here and "12_3" there.
  askedSP.push_back(std::to_string(skill) + "_" + std::to_string(level) + "*");
  const Row row = Get(spRows, {skill, level});
  if (!row) return nullptr;
  // The cast is unchecked, so rows put in spRows must be MemberRow objects, as Make creates.
  auto& m = static_cast<const MemberRow&>(*row).members;
  // A missing member reads as empty text, which never equals a number's text, so a pair without
  // its buff key cannot match.
  auto at = [&](const char* k) { return m.count(k) ? m.at(k) : std::string(); };
  // Key and column must match within one pair, and one pair is enough. A row with "7" and "x" in
  // pair 01 is found for b1 = 7, n1 = "x" whatever b2 and n2 are.
  const bool first = at("buffBaseKey01") == std::to_string(b1) && at("spColumnName01") == n1.str();
  const bool second = at("buffBaseKey02") == std::to_string(b2) && at("spColumnName02") == n2.str();
  return first || second ? row : nullptr;
}

// Only counts; the row stays available to later lookups.
void RecordingSkillRows::ReleaseSPControlLevel(const Row&) { ++released; }

RecordingSkillRows::Row RecordingSkillRows::FindSPControlLvOrb_Single(const std::string& key) {
  askedOrb.push_back(key);
  const auto it = orbs.find(key);
  return it == orbs.end() ? nullptr : it->second;
}

RecordingSkillRows::Row RecordingSkillRows::FindPMSControllLv_Single(std::int32_t skill, std::int32_t level) {
  return Get(pms, {skill, level});
}

std::string RecordingSkillRows::GetModel(const RowBase& row) {
  std::string key;
  row.TryGetMemberText("key", key);
  // Checked with count first, so operator[] does not add an entry for an unknown key.
  return models.count(key) ? models[key] : std::string();
}

bool RecordingSkillRows::Named(const std::map<std::string, std::int32_t>& values, std::string_view name,
                               std::int32_t& out) {
  const auto it = values.find(std::string(name));
  // On a miss, out keeps the caller's value.
  if (it == values.end()) return false;
  out = it->second;
  return true;
}
