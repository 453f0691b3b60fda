#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "actor/MirelSkill.h"

// One actor's skills by key, each built once from the skill rows and kept
// for the actor's life; nothing is ever removed. Every actor makes its own
// with itself (MirelActor::SkillManage).
class GameSkillManage {
 public:
  // The cached record, else a new one; null when the key has no row.
  std::shared_ptr<MirelSkill> Get(int key);
  std::shared_ptr<MirelSkill> Create(int key);
  // The use type of a row's text (matched exactly).
  static SkillUseType GetUseType(std::string_view skillUseType);
  static SkillDistanceType GetDistanceType(std::string_view skillDistanceType);

  const std::vector<std::shared_ptr<MirelSkill>>& List() const { return lstGameSkill_; }

 private:
  std::map<int, std::shared_ptr<MirelSkill>> dicGameSkill_;
  std::vector<std::shared_ptr<MirelSkill>> lstGameSkill_;
};
