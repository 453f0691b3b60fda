#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/store/NullableString.h"
#include "services/SkillRowsFace.h"
#include "services/testing/MemberRow.h"

// The skill, buff and actor rows for tests (provide it with ScopedFace):
// the rows put in its maps (MemberRow, member name -> text), answering each
// lookup as the row classes do, a missing row as none. It keeps the keys
// it was asked for (`askedCP`, `askedSP`, `askedOrb`), the pooled rows given
// back (`released`) and the actor lookups (`actorFinds`).
class RecordingSkillRows : public SkillRowsFace {
 public:
  using Members = std::initializer_list<std::pair<const std::string, std::string>>;
  static Row Make(Members m) { return std::make_shared<MemberRow>(m); }

  Row FindBuff(std::int32_t key) override { return Get(buffs, key); }
  bool GetBuffTypeGroupValue(const RowBase&, std::string_view name, std::int32_t& out) override {
    return Named(typeGroupValues, name, out);
  }
  bool GetBuffEndConditionValue(const RowBase&, std::string_view name, std::int32_t& out) override {
    return Named(endConditionValues, name, out);
  }
  Row FindBuffAct(std::int32_t key) override { return Get(acts, key); }
  Row FindSkill_Single(std::int32_t key) override { return Get(skills, key); }
  std::vector<Row> FindAllCPControlLevel(std::int32_t skillBaseKey) override {
    const auto it = cpLists.find(skillBaseKey);
    return it == cpLists.end() ? std::vector<Row>{} : it->second;
  }
  Row FindCPControlLevel_Single(const std::string& key) override {
    askedCP.push_back(key);
    const auto it = cpRows.find(key);
    return it == cpRows.end() ? nullptr : it->second;
  }
  Row FindSPControlLevel(std::int32_t skill, std::int32_t level) override {
    askedSP.push_back(std::to_string(skill) + "_" + std::to_string(level));
    return Get(spRows, {skill, level});
  }
  // The store's rule: (skill, level) and either the first or the second pair.
  Row FindSPControlLevel(std::int32_t skill, std::int32_t level, std::int32_t b1, std::int32_t b2,
                         const NullableString& n1, const NullableString& n2) override {
    askedSP.push_back(std::to_string(skill) + "_" + std::to_string(level) + "*");
    const Row row = Get(spRows, {skill, level});
    if (!row) return nullptr;
    auto& m = static_cast<const MemberRow&>(*row).members;
    auto at = [&](const char* k) { return m.count(k) ? m.at(k) : std::string(); };
    const bool first = at("buffBaseKey01") == std::to_string(b1) && at("spColumnName01") == n1.str();
    const bool second = at("buffBaseKey02") == std::to_string(b2) && at("spColumnName02") == n2.str();
    return first || second ? row : nullptr;
  }
  void ReleaseSPControlLevel(const Row&) override { ++released; }
  Row FindSPControlLvOrb_Single(const std::string& key) override {
    askedOrb.push_back(key);
    const auto it = orbs.find(key);
    return it == orbs.end() ? nullptr : it->second;
  }
  Row FindPMSControllLv_Single(std::int32_t skill, std::int32_t level) override { return Get(pms, {skill, level}); }

  // Actor rows: keys 1 to 1000 are rows of class "Warrior"; the model of a
  // row is models[its key].
  std::shared_ptr<RowBase> FindActor(std::int32_t key) override {
    ++actorFinds;
    if (key == 0 || key > 1000) return nullptr;
    return std::make_shared<MemberRow>(MemberRow{{"key", std::to_string(key)}, {"klass", "Warrior"}});
  }
  std::string GetModel(const RowBase& row) override {
    std::string key;
    row.TryGetMemberText("key", key);
    return models.count(key) ? models[key] : std::string();
  }

  std::map<std::int32_t, Row> buffs, acts, skills;
  std::map<std::string, std::int32_t> typeGroupValues, endConditionValues;
  std::map<std::int32_t, std::vector<Row>> cpLists;
  std::map<std::string, Row> cpRows, orbs;
  std::map<std::pair<std::int32_t, std::int32_t>, Row> spRows, pms;
  std::vector<std::string> askedCP, askedSP, askedOrb;
  int released = 0;
  std::map<std::string, std::string> models;
  int actorFinds = 0;

 private:
  template <typename K>
  static Row Get(const std::map<K, Row>& rows, const K& key) {
    const auto it = rows.find(key);
    return it == rows.end() ? nullptr : it->second;
  }
  static bool Named(const std::map<std::string, std::int32_t>& values, std::string_view name, std::int32_t& out) {
    const auto it = values.find(std::string(name));
    if (it == values.end()) return false;
    out = it->second;
    return true;
  }
};
