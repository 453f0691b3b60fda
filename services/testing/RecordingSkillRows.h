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
// it was asked for (`askedCP`, `askedSP`, `askedOrb`) and the pooled rows
// given back (`released`).
class RecordingSkillRows : public SkillRowsFace {
 public:
  using Members = std::initializer_list<std::pair<const std::string, std::string>>;
  static Row Make(Members m);

  Row FindBuff(std::int32_t key) override;
  bool GetBuffTypeGroupValue(const RowBase&, std::string_view name, std::int32_t& out) override;
  bool GetBuffEndConditionValue(const RowBase&, std::string_view name, std::int32_t& out) override;
  Row FindBuffAct(std::int32_t key) override;
  Row FindSkill_Single(std::int32_t key) override;
  std::vector<Row> FindAllCPControlLevel(std::int32_t skillBaseKey) override;
  Row FindCPControlLevel_Single(const std::string& key) override;
  Row FindSPControlLevel(std::int32_t skill, std::int32_t level) override;
  // The store's rule: (skill, level) and either the first or the second pair.
  Row FindSPControlLevel(std::int32_t skill, std::int32_t level, std::int32_t b1, std::int32_t b2,
                         const NullableString& n1, const NullableString& n2) override;
  void ReleaseSPControlLevel(const Row&) override;
  Row FindSPControlLvOrb_Single(const std::string& key) override;
  Row FindPMSControllLv_Single(std::int32_t skill, std::int32_t level) override;

  // The model of an actor row is models[its key].
  std::string GetModel(const RowBase& row) override;

  std::map<std::int32_t, Row> buffs, acts, skills;
  std::map<std::string, std::int32_t> typeGroupValues, endConditionValues;
  std::map<std::int32_t, std::vector<Row>> cpLists;
  std::map<std::string, Row> cpRows, orbs;
  std::map<std::pair<std::int32_t, std::int32_t>, Row> spRows, pms;
  std::vector<std::string> askedCP, askedSP, askedOrb;
  int released = 0;
  std::map<std::string, std::string> models;

 private:
  template <typename K>
  static Row Get(const std::map<K, Row>& rows, const K& key) {
    const auto it = rows.find(key);
    return it == rows.end() ? nullptr : it->second;
  }
  static bool Named(const std::map<std::string, std::int32_t>& values, std::string_view name, std::int32_t& out);
};
